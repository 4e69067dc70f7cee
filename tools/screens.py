#!/usr/bin/env python3
"""Replays a recorded autoplay through the headless driver and photographs every
screen it shows and every room at its start, along its stages and at its end,
then puts the pictures on one contact sheet.

    tools/screens.py TRANSCRIPT [--driver build/bin/pellinqua-driver] [--out docs/screens.png]

The transcript is the autoplay's, played by each room's own player:

    PELLINQUA_AUTOPLAY_TRANSCRIPT=build/screens.txt build/bin/autoplay_tests --gtest_filter=AutoplayTest.*

The driver runs on a virtual clock and gives the same replies to the same
lines, so the replay plays exactly the game the autoplay played; this adds its
screenshot lines between them. Needs python3-pil. The shots themselves go to a
temporary folder; only the sheet is kept.
"""
import argparse
import json
import subprocess
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from demo import FRAMES_PER_SECOND, frames_of

ROOT = Path(__file__).resolve().parent.parent
# Inside a room, one shot every this much game time shows its stages.
ROOM_SHOT_SECONDS = 15
ROOM_SUFFIXES = ("View", "Cleanning")


class Driver:
    def __init__(self, binary):
        self.process = subprocess.Popen([str(binary)], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)

    def __call__(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline())

    def close(self):
        self("quit")
        self.process.wait(timeout=10)


def is_room(scene):
    return scene.endswith(ROOM_SUFFIXES)


def replay(drive, lines, shoot):
    """Each new screen once it stands, a room every ROOM_SHOT_SECONDS while it is
    played, and a room's last picture as its fade out begins."""
    shown, room_frames = None, 0
    for line in lines:
        drive(line)
        frames = frames_of(line)
        if frames == 0:
            continue
        reply = drive("scene")
        scene, fading = reply["scene"], reply["transition"]
        if fading and reply.get("from") == shown and is_room(shown or ""):
            shoot(f"{shown} at its end")
            shown = None
        if fading or scene == shown:
            room_frames += frames
            if is_room(scene) and room_frames >= ROOM_SHOT_SECONDS * FRAMES_PER_SECOND:
                shoot(f"{scene} playing")
                room_frames = 0
            continue
        shown, room_frames = scene, 0
        shoot(f"{scene} at its start" if is_room(scene) else scene)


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
    parser.add_argument("transcript", type=Path)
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

        replay(drive, args.transcript.read_text().splitlines(), shoot)
        drive.close()
        sheet(shots, args.out)
    print(f"wrote {args.out} with {len(shots)} screens")


if __name__ == "__main__":
    main()
