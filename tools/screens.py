#!/usr/bin/env python3
"""Plays the game through the headless driver and photographs every screen and
every room at its start and its end, then puts the pictures on one contact sheet.

    tools/screens.py [--driver build/bin/pellinqua-driver] [--out docs/screens.png]

Needs the built driver and python3-pil. The shots themselves go to a temporary
folder; only the sheet is kept.
"""
import argparse
import json
import subprocess
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parent.parent


class Driver:
    def __init__(self, binary):
        self.process = subprocess.Popen([str(binary)], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)

    def __call__(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        reply = json.loads(self.process.stdout.readline())
        if not reply["ok"]:
            raise RuntimeError(f"{line}: {reply['error']}")
        return reply

    def close(self):
        self("quit")
        self.process.wait(timeout=10)

    def node(self, file):
        return self(f"find {file}")["nodes"][0]

    def centre(self, file):
        x, y, w, h = self.node(file)["wbox"]
        return x + w / 2, y + h / 2

    def tap(self, file):
        x, y = self.centre(file)
        self(f"tap {x} {y}")

    def wait_for(self, scene, seconds):
        for _ in range(int(seconds * 10)):
            reply = self("scene")
            if reply["scene"] == scene and not reply["transition"]:
                return
            self("wait 0.1")
        raise RuntimeError(f"{scene} never came")


def rest_point(drive, file, actions_at_rest=1):
    """Where the tool stands still on screen: only its pulse runs, if it has one."""
    for _ in range(100):
        node = drive.node(file)
        if node["actions"] == actions_at_rest and node["x"] > 0:
            return drive.centre(file)
        drive("wait 0.1")
    raise RuntimeError(f"{file} never came to rest")


def probe_offset(drive, gx, gy):
    """The held tool's working area beside the finger, read from the room's own probe."""
    drive(f"move {gx} {gy}")
    probe = drive.node("CommonDummy.png")
    return probe["x"] - gx, probe["y"] - gy


def slide(drive, start, end, moves=20):
    (ax, ay), (bx, by) = start, end
    for i in range(1, moves + 1):
        drive(f"move {ax + (bx - ax) * i / moves} {ay + (by - ay) * i / moves}")
        drive("frames 1")


def carry(drive, tool_file, dirt_file, actions_at_rest=1):
    """Picks the tool where it rests and brings its working end onto the dirt."""
    gx, gy = rest_point(drive, tool_file, actions_at_rest)
    sx, sy = drive.centre(dirt_file)
    drive(f"down {gx} {gy}")
    ox, oy = probe_offset(drive, gx, gy)
    fx, fy = sx - ox, sy - oy
    slide(drive, (gx, gy), (fx, fy))
    return fx, fy


def rub_away(drive, tool_file, dirt_file, actions_at_rest=1):
    fx, fy = carry(drive, tool_file, dirt_file, actions_at_rest)
    for i in range(3000):
        if i % 10 == 0 and drive.node(dirt_file)["opacity"] == 0:
            break
        drive(f"move {fx + (20 if i % 4 < 2 else -20)} {fy}")
        drive("frames 1")
    drive(f"move {fx} {fy}")
    drive(f"up {fx} {fy}")
    drive("frames 1")


def sprayed(drive, item):
    stain = drive.node(f"BC_Dust_{item}.png")
    for ring in drive("find Round_Indication.png")["nodes"]:
        if abs(ring["x"] - stain["x"]) < 0.5 and abs(ring["y"] - stain["y"]) < 0.5:
            return ring["tag"] == 10
    return False


def clean_bathroom(drive, shoot):
    rub_away(drive, "BC_MainTool_1.png", "BC_Dust_4.png")
    shoot("bathroom, brush done")
    rub_away(drive, "BC_MainTool_2.png", "BC_Dust_3.png")
    rub_away(drive, "BC_MainTool_2.png", "BC_Dust_5.png")
    for _ in range(3):
        for item in (1, 2, 6, 7):
            if not sprayed(drive, item):
                carry(drive, "BC_MainTool_3.png", f"BC_Dust_{item}.png")
                drive("wait 1.0")
                if item == 2:
                    shoot("bathroom, spraying")
                drive("wait 3.0")
                x, y = drive.centre("BC_MainTool_3.png")
                drive(f"up {x} {y}")
                drive("frames 1")
    x, y = rest_point(drive, "BC_MainTool_3.png")
    drive(f"down {x} {y}")
    drive(f"move {x + 30} {y}")
    drive(f"up {x + 30} {y}")
    for item in (1, 2, 6, 7):
        rub_away(drive, "BC_MainTool_4.png", f"BC_Dust_{item}.png")
    drive("wait 3.0")


def bin_litter(drive, item, shoot=None):
    start = drive.centre(f"RC_MoveBleObject_{item}.png")
    drive(f"down {start[0]} {start[1]}")
    drive("wait 0.5")
    bx, by = drive.centre("KV_Dustbin.png")
    slide(drive, start, (bx, by))
    if shoot:
        drive("wait 0.6")
        shoot("bedroom, litter into the bin")
    drive(f"up {bx} {by}")
    drive("wait 3.2")


def bedroom_tool(tool):
    return f"RC_mainTool_{tool}.png"


def clean_bedroom(drive, shoot):
    for item in range(1, 9):
        bin_litter(drive, item, shoot if item == 8 else None)
    for puddle in (1, 2, 3):
        rub_away(drive, bedroom_tool(1), f"Rc_waterOnFloor{puddle}.png", 0)
        if puddle == 1:
            shoot("bedroom, the mop on the puddles")
    for item in (1, 2):
        rub_away(drive, bedroom_tool(2), f"rc_windows_Durt{item}.png", 0)
        if item == 1:
            shoot("bedroom, the window rubbed")
    for item in (4, 3, 5):
        carry(drive, bedroom_tool(3), f"rc_windows_Durt{item}.png", 0)
        drive("wait 0.9")
        if item == 3:
            shoot("bedroom, a treatment")
        x, y = drive.centre(bedroom_tool(3))
        drive(f"up {x} {y}")
        drive("wait 1.6")
    drive("wait 3.0")


def play_bedroom(drive, shoot):
    drive("launch")
    drive.wait_for("MainScreen", 5)
    drive("wait 1.0")
    drive.tap("tbn_Play.png")
    drive.wait_for("Level_screen", 10)
    drive("wait 1.1")
    drive.tap("ls_next.png")
    drive("wait 1.4")
    drive.tap("ls_level_2.png")
    drive.wait_for("RoomCleanning", 3)
    drive("wait 1.0")
    shoot("bedroom at its start")
    clean_bedroom(drive, shoot)
    shoot("bedroom at its end")


def play(drive, shoot):
    drive("launch")
    drive("wait 1.0")
    shoot("splash")
    drive.wait_for("MainScreen", 5)
    drive("wait 1.0")
    shoot("title screen")
    drive.tap("tbn_Play.png")
    drive("wait 0.5")
    shoot("fade to loading")
    drive("wait 1.5")
    shoot("loading screen")
    drive.wait_for("Level_screen", 10)
    drive("wait 1.1")
    shoot("level selection")
    for _ in range(3):
        drive.tap("ls_next.png")
        drive("wait 1.4")
    shoot("level selection, bathroom")
    drive.tap("ls_level_4.png")
    drive.wait_for("BathRoomViewCleanning", 3)
    drive("wait 1.5")
    shoot("bathroom at its start")
    drive.tap("SettingItem1.png")
    drive("wait 1.2")
    shoot("settings panel open")
    drive.tap("SettingItem1.png")
    drive("wait 1.5")
    clean_bathroom(drive, shoot)
    shoot("bathroom at its end")


def sheet(shots, out):
    columns, width = 3, 400
    height = width * 3 // 4
    rows = (len(shots) + columns - 1) // columns
    canvas = Image.new("RGB", (columns * (width + 10) + 10, rows * (height + 34) + 10), (40, 40, 48))
    draw = ImageDraw.Draw(canvas)
    try:
        font = ImageFont.truetype("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", 18)
    except OSError:
        font = ImageFont.load_default()
    for i, (title, path) in enumerate(shots):
        x = 10 + (i % columns) * (width + 10)
        y = 10 + (i // columns) * (height + 34)
        canvas.paste(Image.open(path).convert("RGB").resize((width, height), Image.LANCZOS), (x, y))
        draw.text((x + 4, y + height + 4), title, fill=(240, 240, 240), font=font)
    canvas.save(out, optimize=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--driver", default=ROOT / "build/bin/pellinqua-driver")
    parser.add_argument("--out", default=ROOT / "docs/screens.png")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        shots = []
        for game in (play, play_bedroom):
            drive = Driver(args.driver)

            def shoot(title, drive=drive):
                path = Path(folder) / f"{len(shots):02d}.png"
                drive(f"screenshot {path}")
                shots.append((title, path))

            game(drive, shoot)
            drive.close()
        sheet(shots, args.out)
    print(f"wrote {args.out} with {len(shots)} screens")


if __name__ == "__main__":
    main()
