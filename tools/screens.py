#!/usr/bin/env python3
"""Plays the game through the headless driver and photographs every screen and
every room at its start, its stages and its end, then puts the pictures on one contact sheet.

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


def carry(drive, tool_file, dirt_file, actions_at_rest=1):
    """Picks the tool where it rests and brings its working end onto the dirt."""
    return carry_to(drive, rest_point(drive, tool_file, actions_at_rest), drive.centre(dirt_file))


def carry_to(drive, grip, target):
    """Takes the tool at `grip` and slides it until its working area lies on `target`."""
    gx, gy = grip
    sx, sy = target
    drive(f"down {gx} {gy}")
    ox, oy = probe_offset(drive, gx, gy)
    fx, fy = sx - ox, sy - oy
    for i in range(1, 21):
        drive(f"move {gx + (fx - gx) * i / 20} {gy + (fy - gy) * i / 20}")
        drive("frames 1")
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


def zigzag(drive, fx, fy, moves):
    for i in range(moves):
        drive(f"move {fx + (15 if i % 4 < 2 else -15)} {fy + (8 if i % 8 < 4 else -8)}")
        drive("frames 1")


def clean_toilet(drive, shoot):
    """Brush, sponge and flush, each tool taken where it rests in the tray."""
    gx, gy = drive.centre("TV_mainTool_1.png")
    drive(f"down {gx} {gy}")
    ox, oy = probe_offset(drive, gx, gy)
    dx, dy = drive.centre("TV_Durt_2.png")
    fx, fy = dx - ox, dy - oy
    for i in range(1, 21):
        drive(f"move {gx + (fx - gx) * i / 20} {gy + (fy - gy) * i / 20}")
        drive("frames 1")
    zigzag(drive, fx, fy, 120)
    shoot("toilet, brushing")
    while drive.node("TV_Durt_2.png")["opacity"] < 255:
        zigzag(drive, fx, fy, 10)
    zigzag(drive, fx, fy, 1)
    drive(f"up {fx} {fy}")
    drive("wait 1.0")
    gx, gy = drive.centre("TV_mainTool_2.png")
    drive(f"down {gx} {gy}")
    ox, oy = probe_offset(drive, gx, gy)
    for n, bubble in enumerate(drive("find shampoo_Bubbles.png")["nodes"]):
        fx, fy = bubble["wx"] - ox, bubble["wy"] - oy
        drive(f"move {fx} {fy}")
        zigzag(drive, fx, fy, 8)
        if n == 6:
            shoot("toilet, sponging the bubbles")
    drive("wait 1.0")
    drive(f"move {fx + 40} {fy}")
    drive(f"up {fx + 40} {fy}")
    drive("wait 0.6")
    shoot("toilet, both tools done: the arrow")
    drive.tap("Flush_1.png")
    drive("wait 2.5")
    shoot("toilet, flushing")
    drive("wait 1.0")


def box_centre(node):
    x, y, w, h = node["wbox"]
    return x + w / 2, y + h / 2


def slide(drive, start, end, moves=20):
    (ax, ay), (bx, by) = start, end
    for i in range(1, moves + 1):
        drive(f"move {ax + (bx - ax) * i / moves} {ay + (by - ay) * i / moves}")
        drive("frames 1")


def kitchen_rest_point(drive, file):
    for _ in range(100):
        node = drive.node(file)
        if node["actions"] <= 1 and 0 < node["x"] < 1024:
            return box_centre(node)
        drive("wait 0.1")
    raise RuntimeError(f"{file} never came to rest")


def bin_litter(drive):
    for i in range(1, 6):
        item = f"KV_DustbinObject_{i}.png"
        start = drive.centre(item)
        drive(f"down {start[0]} {start[1]}")
        # the bin comes in as the item is lifted; carry the item into its mouth
        slide(drive, start, drive.centre("KV_Dustbin.png"), 30)
        slide(drive, drive.centre(item), drive.centre("KV_Dustbin.png"), 5)
        drive("wait 2.1")
        drive(f"up {start[0]} {start[1]}")
        drive("frames 1")


def carry_spray_onto(drive, target, moves=20):
    """Picks the spray where it rests and brings its nozzle's working area onto `target`."""
    grip = kitchen_rest_point(drive, "BC_MainTool_3.png")
    drive(f"down {grip[0]} {grip[1]}")
    ox, oy = probe_offset(drive, *grip)
    tx, ty = box_centre(target)
    slide(drive, grip, (tx - ox, ty - oy), moves)
    return tx - ox, ty - oy


def spot_nodes(drive):
    spots = []
    for picture in range(1, 6):
        spots += drive(f"find KV_DustBrush_{picture}.png")["nodes"]
    return spots


def spot_is_wet(drive, spot):
    return drive(f"node {spot['id']}")["node"]["children"][0]["visible"]


def wet_spots(drive, shoot):
    for n, spot in enumerate(spot_nodes(drive)):
        if not spot_is_wet(drive, spot):
            fx, fy = carry_spray_onto(drive, spot)
            if n == 5:
                shoot("kitchen, wetting")
            drive(f"up {fx} {fy}")
            drive("frames 1")


def wipe_spots(drive, shoot):
    grip = kitchen_rest_point(drive, "BC_MainTool_4.png")
    drive(f"down {grip[0]} {grip[1]}")
    ox, oy = probe_offset(drive, *grip)
    for n, spot in enumerate(spot_nodes(drive)):
        tx, ty = box_centre(spot)
        here = drive.node("BC_MainTool_4.png")
        slide(drive, (here["x"], here["y"]), (tx - ox, ty - oy), 10)
        for i in range(300):
            if i % 10 == 0 and drive(f"node {spot['id']}")["node"]["opacity"] == 0:
                break
            drive(f"move {tx - ox + (15 if i % 4 < 2 else -15)} {ty - oy}")
            drive("frames 1")
            if n == 5 and i == 20:
                shoot("kitchen, wiping")
    drive("up 512 384")
    drive("frames 1")


def place_kettles(drive, shoot):
    drive("wait 2.0")
    for k in (1, 2):
        kettle, outline = sorted(drive(f"find KV_Ketli_{k}.png")["nodes"], key=lambda n: n["tag"])
        grip = box_centre(kettle)
        drive(f"down {grip[0]} {grip[1]}")
        ox, oy = probe_offset(drive, *grip)
        tx, ty = box_centre(outline)
        slide(drive, grip, (tx - ox, ty - oy), 20)
        if k == 1:
            shoot("kitchen, a kettle carried to its outline")
        drive(f"up {tx - ox} {ty - oy}")
        drive("frames 1")
    drive("wait 1.5")


def clean_kitchen(drive, shoot):
    bin_litter(drive)
    patch = drive.node("KV_WaterClear_2.png")
    carry_spray_onto(drive, patch)
    drive("wait 2.1")
    shoot("kitchen, the spray's run")
    drive("wait 3.5")
    drive("up 512 384")
    drive("frames 1")
    drive("wait 2.0")
    wet_spots(drive, shoot)
    wipe_spots(drive, shoot)
    place_kettles(drive, shoot)


def garden_wall(drive, item):
    """Wall dirt items 1 and 2 share a picture: the n-th of it in drawing order."""
    image = 1 if item <= 2 else item - 1
    nodes = drive(f"find GV_DustWall_{image}.png")["nodes"]
    return nodes[item - 1] if item <= 2 else nodes[0]


def bin_garden_litter(drive, shoot):
    for item in range(1, 16):
        drive("wait 0.5")
        x, y = drive.centre(f"GV_Dust_{item}.png")
        drive(f"down {x} {y}")
        for _ in range(30):
            if drive.node("KV_Dustbin.png")["actions"] == 0:
                break
            drive("wait 0.1")
        bx, by = drive.centre("KV_Dustbin.png")
        for i in range(1, 16):
            drive(f"move {x + (bx - x) * i / 15} {y + (by - y) * i / 15}")
            drive("frames 1")
        if item == 1:
            drive("wait 0.4")
            shoot("garden, litter into the bin")
        drive(f"up {bx} {by}")
        drive("wait 2.0")


def rub_wall(drive, tool, item, shoot=None):
    file = f"GV_mainTool_{tool}.png"
    for _ in range(100):
        node = drive.node(file)
        if node["actions"] == 0 and node["x"] > 0:
            break
        drive("wait 0.1")
    gx, gy = drive.centre(file)
    drive(f"down {gx} {gy}")
    px, py = probe_offset(drive, gx, gy)
    bx, by, bw, bh = garden_wall(drive, item)["wbox"]
    fx, fy = bx + bw / 2 - px, by + bh / 2 - py
    for i in range(1, 21):
        drive(f"move {gx + (fx - gx) * i / 20} {gy + (fy - gy) * i / 20}")
        drive("frames 1")
    for i in range(3000):
        if i % 10 == 0 and garden_wall(drive, item)["opacity"] == 0:
            break
        if i == 20 and shoot:
            shoot(f"garden, tool {tool} rubbing")
        drive(f"move {fx + (20 if i % 4 < 2 else -20)} {fy}")
        drive("frames 1")
    drive(f"up {fx} {fy}")
    drive("frames 1")


def clean_garden(drive, shoot):
    bin_garden_litter(drive, shoot)
    drive("wait 1.0")
    shoot("garden, litter binned, tool 1 in")
    for tool, items in ((1, (1, 2)), (2, (6, 7, 8)), (3, (3, 4, 5))):
        for n, item in enumerate(items):
            rub_wall(drive, tool, item, shoot if n == 0 else None)
def clean_sink(drive, shoot):
    """Scrubs the basin with the tool's head until the bubbles swell, then runs the water."""
    for _ in range(100):
        tool = drive.node("TV_mainTool_1.png")
        if tool["actions"] == 0 and tool["x"] > 0:
            break
        drive("wait 0.1")
    fx, fy = carry_to(drive, drive.centre("TV_mainTool_1.png"), drive.centre("SV_Dust_8.png"))
    for i in range(3000):
        if i == 130:
            shoot("sink, scrubbing the lather in")
        if i % 10 == 0 and drive.node("SV_Dust_8.png")["opacity"] == 255:
            break
        drive(f"move {fx + (60 if i % 8 < 4 else -60)} {fy + (20 if i % 2 else -20)}")
        drive("frames 1")
    drive(f"move {fx} {fy}")
    drive(f"up {fx} {fy}")
    drive("wait 2.1")
    shoot("sink, bubbles swollen")
    drive.tap("SV_Tap_1.png")
    drive("wait 1.2")
    shoot("sink, water running")
    drive("wait 2.0")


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
    drive.tap("ls_level_1.png")
    drive.wait_for("GardenView", 3)
    drive("wait 0.5")
    shoot("garden at its start")
    clean_garden(drive, shoot)
    shoot("garden at its end")
    # The rooms in level selection's order.
    visit(drive, shoot, 2, "RoomCleanning", "bedroom", clean_bedroom, 1.0)
    visit(drive, shoot, 3, "kitchenCleaningView", "kitchen", clean_kitchen, 1.5)
    visit(drive, shoot, 4, "BathRoomViewCleanning", "bathroom", clean_bathroom_from_its_panel, 1.5,
          page_shot="level selection, bathroom")
    # The tray is in and the hand on its way to the dirt.
    visit(drive, shoot, 5, "ToilateView", "toilet", clean_toilet, 1.9)
    visit(drive, shoot, 6, "ShinkView", "sink", clean_sink, 1.0)


def clean_bathroom_from_its_panel(drive, shoot):
    """The settings panel opened and closed again, then the bathroom cleaned."""
    drive.tap("SettingItem1.png")
    drive("wait 1.2")
    shoot("settings panel open")
    drive.tap("SettingItem1.png")
    drive("wait 1.5")
    clean_bathroom(drive, shoot)


def visit(drive, shoot, level, room_class, name, clean, settle, page_shot=None):
    """From the room on screen out through the settings panel, paging level
    selection to `level` (photographed as `page_shot`, if given), into that room,
    which `clean` then plays to its end."""
    drive.tap("SettingItem1.png")
    drive("wait 1.3")
    drive.tap("SettingItem2.png")
    drive.wait_for("Level_screen", 15)
    drive("wait 1.1")
    for _ in range(level - 1):
        drive.tap("ls_next.png")
        drive("wait 1.4")
    if page_shot:
        shoot(page_shot)
    drive.tap(f"ls_level_{level}.png")
    drive.wait_for(room_class, 3)
    drive(f"wait {settle}")
    shoot(f"{name} at its start")
    clean(drive, shoot)
    shoot(f"{name} at its end")


def bin_bedroom_litter(drive, item, shoot=None):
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
        bin_bedroom_litter(drive, item, shoot if item == 8 else None)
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
