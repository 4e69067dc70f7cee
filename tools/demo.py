#!/usr/bin/env python3
"""Films a recorded autoplay: replays its command lines through the headless
driver, photographs the screen at a steady rate of game time, and makes a
short animated picture and an MP4 of it with ffmpeg.

    tools/demo.py TRANSCRIPT [--driver build/bin/pellinqua-driver]
                  [--gif docs/autoplay.gif] [--mp4 build/demo/autoplay.mp4]

The driver runs on a virtual clock and gives the same replies to the same
lines, so the replay plays exactly the game the autoplay played. Shots are
taken by several replays at once, each keeping one stretch of the film.
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FRAMES_PER_SECOND = 60
# One shot every this many frames of game time.
SHOT_EVERY = 6
# The MP4 plays twice as fast as the game, the picture far faster and smaller.
MP4_SPEED = 2
GIF_SPEED = 12
GIF_WIDTH = 320
GIF_FPS = 10


def frames_of(line):
    """How many frames a command line advances the clock by."""
    words = line.split()
    if not words:
        return 0
    if words[0] == "wait":
        return round(float(words[1]) * FRAMES_PER_SECOND)
    if words[0] == "frames":
        return int(words[1])
    if words[0] == "tap":
        return 2
    if words[0] == "drag":
        moves = int(words[5])
        seconds = float(words[6]) if len(words) > 6 else 0.0
        return moves * round(seconds / moves * FRAMES_PER_SECOND)
    return 0


def film_stretch(driver, lines, first, last, folder):
    """Replays every line, photographing shots first..last-1 into folder."""
    process = subprocess.Popen([str(driver)], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)

    def send(line):
        process.stdin.write(line + "\n")
        process.stdin.flush()
        reply = json.loads(process.stdout.readline())
        if not reply["ok"]:
            raise RuntimeError(f"{line}: {reply['error']}")

    frame = 0
    next_shot = 0

    def shoot_due():
        # A tap moves the clock by itself: its shot is taken a frame or two late.
        nonlocal next_shot
        while next_shot * SHOT_EVERY <= frame:
            if first <= next_shot < last:
                send(f"screenshot {folder}/shot_{next_shot:05d}.png")
            next_shot += 1

    def advance(count):
        nonlocal frame
        while count > 0:
            shoot_due()
            step = min(count, next_shot * SHOT_EVERY - frame)
            send(f"frames {step}")
            frame += step
            count -= step

    for line in lines:
        words = line.split()
        if words and words[0] in ("wait", "frames"):
            # Split up, so that the shots fall inside long waits too.
            advance(frames_of(line))
        else:
            send(line)
            frame += frames_of(line)
        if next_shot >= last:
            break
    process.stdin.close()
    process.wait(timeout=30)


def film(driver, lines, folder, jobs):
    total = sum(frames_of(line) for line in lines) // SHOT_EVERY
    size = -(-total // jobs)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        stretches = [pool.submit(film_stretch, driver, lines, start, min(start + size, total), folder)
                     for start in range(0, total, size)]
        for stretch in stretches:
            stretch.result()
    return total


def ffmpeg(*arguments):
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", *arguments], check=True)


def make_mp4(folder, mp4):
    rate = FRAMES_PER_SECOND // SHOT_EVERY * MP4_SPEED
    ffmpeg("-framerate", str(rate), "-i", f"{folder}/shot_%05d.png", "-c:v", "libx264", "-pix_fmt", "yuv420p",
           "-crf", "26", "-movflags", "+faststart", str(mp4))


def make_gif(folder, gif):
    shot_rate = FRAMES_PER_SECOND // SHOT_EVERY
    keep = f"setpts=PTS/{GIF_SPEED},fps={GIF_FPS},scale={GIF_WIDTH}:-1:flags=lanczos"
    palette = f"{keep},split[a][b];[a]palettegen=max_colors=96:stats_mode=diff[p];[b][p]paletteuse=dither=bayer:bayer_scale=4:diff_mode=rectangle"
    ffmpeg("-framerate", str(shot_rate), "-i", f"{folder}/shot_%05d.png", "-filter_complex", palette, "-loop", "0",
           str(gif))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("transcript", type=Path)
    parser.add_argument("--driver", type=Path, default=ROOT / "build/bin/pellinqua-driver")
    parser.add_argument("--gif", type=Path, default=ROOT / "docs/autoplay.gif")
    parser.add_argument("--mp4", type=Path, default=ROOT / "build/demo/autoplay.mp4")
    parser.add_argument("--frames", type=Path, help="keep the shots in this folder")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    args = parser.parse_args()

    lines = [line.rstrip("\n") for line in args.transcript.read_text().splitlines() if line.strip()]
    folder = Path(tempfile.mkdtemp(prefix="pellinqua-demo-"))
    try:
        shots = film(args.driver, lines, folder, args.jobs)
        args.mp4.parent.mkdir(parents=True, exist_ok=True)
        make_mp4(folder, args.mp4)
        make_gif(folder, args.gif)
        if args.frames:
            shutil.copytree(folder, args.frames, dirs_exist_ok=True)
    finally:
        shutil.rmtree(folder)
    for made in (args.mp4, args.gif):
        print(f"demo: {made} ({made.stat().st_size / 1e6:.1f} MB)")
    print(f"demo: {shots} shots, {shots * SHOT_EVERY / FRAMES_PER_SECOND:.0f} s of game time")


if __name__ == "__main__":
    main()
