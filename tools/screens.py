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


def rest_point(drive, tool):
    file = f"BC_MainTool_{tool}.png"
    for _ in range(100):
        node = drive.node(file)
        if node["actions"] == 1 and node["x"] > 0:
            return drive.centre(file)
        drive("wait 0.1")
    raise RuntimeError(f"tool {tool} never came to rest")


def probe_offset(drive, gx, gy):
    """The held tool's working area beside the finger, read from the room's own probe."""
    drive(f"move {gx} {gy}")
    probe = drive.node("CommonDummy.png")
    return probe["x"] - gx, probe["y"] - gy


def carry(drive, tool, item):
    gx, gy = rest_point(drive, tool)
    sx, sy = drive.centre(f"BC_Dust_{item}.png")
    drive(f"down {gx} {gy}")
    ox, oy = probe_offset(drive, gx, gy)
    fx, fy = sx - ox, sy - oy
    for i in range(1, 21):
        drive(f"move {gx + (fx - gx) * i / 20} {gy + (fy - gy) * i / 20}")
        drive("frames 1")
    return fx, fy


def rub_away(drive, tool, item):
    fx, fy = carry(drive, tool, item)
    for i in range(3000):
        if i % 10 == 0 and drive.node(f"BC_Dust_{item}.png")["opacity"] == 0:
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
    rub_away(drive, 1, 4)
    shoot("bathroom, brush done")
    rub_away(drive, 2, 3)
    rub_away(drive, 2, 5)
    for _ in range(3):
        for item in (1, 2, 6, 7):
            if not sprayed(drive, item):
                carry(drive, 3, item)
                drive("wait 1.0")
                if item == 2:
                    shoot("bathroom, spraying")
                drive("wait 3.0")
                x, y = drive.centre("BC_MainTool_3.png")
                drive(f"up {x} {y}")
                drive("frames 1")
    x, y = rest_point(drive, 3)
    drive(f"down {x} {y}")
    drive(f"move {x + 30} {y}")
    drive(f"up {x + 30} {y}")
    for item in (1, 2, 6, 7):
        rub_away(drive, 4, item)
    drive("wait 3.0")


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
        drive = Driver(args.driver)

        def shoot(title):
            path = Path(folder) / f"{len(shots):02d}.png"
            drive(f"screenshot {path}")
            shots.append((title, path))

        play(drive, shoot)
        drive.close()
        sheet(shots, args.out)
    print(f"wrote {args.out} with {len(shots)} screens")


if __name__ == "__main__":
    main()
