#!/usr/bin/env python3
"""Films a recorded autoplay: replays its command lines through the headless
driver, photographs the screen at a steady rate of game time with the finger
drawn where it touches, and makes of it

- the README's animated picture: one room at the game's own speed, from level
  selection just before it opens until it has been left again,
- a photograph of that room on a phone held sideways,
- an MP4 of the whole game at twice the game's speed.

    tools/demo.py TRANSCRIPT [--room BathRoomViewCleanning] [--driver build/bin/pellinqua-driver]
                  [--gif docs/autoplay.gif] [--phone docs/phone.png] [--mp4 build/demo/autoplay.mp4]

The driver runs on a virtual clock and gives the same replies to the same
lines, so the replay plays exactly the game the autoplay played. Shots are
taken by several replays at once, each keeping one stretch of the film. Needs
ffmpeg and python3-pil.
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw

from assets.layout_headers import load

ROOT = Path(__file__).resolve().parent.parent
FRAMES_PER_SECOND = 60
DESIGN = load("shell/DesignGrid.h").kLandscapeDesignSize
# One shot every this many frames of game time: ten a second.
SHOT_EVERY = 6
SHOTS_PER_SECOND = FRAMES_PER_SECOND // SHOT_EVERY
MP4_SPEED = 2
GIF_WIDTH = 640
# A tap lasts two frames; the finger stays drawn this long so that a shot shows it.
TAP_SHOWN_FRAMES = 18
# Level selection before the room opens, and what follows once it is left.
LEAD_SECONDS = 3
TAIL_SECONDS = 2
FINGER_RADIUS = 36
# Sideways on a phone: the launch lays the game out for this screen.
PHONE_SIZE = "1334x750"
TOUCH_COMMANDS = ("down", "move", "up", "tap")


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


class Replay:
    """One driver replaying the transcript, knowing the frame and the finger."""

    def __init__(self, driver, options=()):
        self.process = subprocess.Popen([str(driver), *options], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)
        self.frame = 0
        self.finger = None  # design point while a finger is down
        self.tapped = None  # (point, frame) of the last tap

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        reply = json.loads(self.process.stdout.readline())
        if not reply["ok"]:
            raise RuntimeError(f"{line}: {reply['error']}")
        return reply

    def play(self, line):
        words = line.split()
        if words and words[0] in TOUCH_COMMANDS:
            point = (float(words[1]), float(words[2]))
            if words[0] == "tap":
                self.tapped = (point, self.frame)
            elif words[0] == "up":
                self.finger = None
            else:
                self.finger = point
        self.send(line)
        self.frame += frames_of(line)

    def touching(self):
        """Where a finger is drawn now: one that is down, or a tap just made."""
        if self.finger:
            return self.finger
        if self.tapped and self.frame - self.tapped[1] <= TAP_SHOWN_FRAMES:
            return self.tapped[0]
        return None

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=30)


def replay(driver, lines, shot_at, options=()):
    """Replays every line, calling shot_at(replay, shot) at each shot's frame
    until it returns False."""
    game = Replay(driver, options)
    next_shot = 0

    def shoot_due():
        nonlocal next_shot
        while next_shot * SHOT_EVERY <= game.frame:
            if not shot_at(game, next_shot):
                return False
            next_shot += 1
        return True

    for line in lines:
        words = line.split()
        if words and words[0] in ("wait", "frames"):
            # Split up, so that the shots fall inside long waits too.
            count = frames_of(line)
            while count > 0:
                if not shoot_due():
                    game.close()
                    return
                step = min(count, next_shot * SHOT_EVERY - game.frame)
                game.play(f"frames {step}")
                count -= step
        else:
            # A tap moves the clock by itself: its shot is taken a frame or two late.
            game.play(line)
        if not shoot_due():
            break
    game.close()


def film_stretch(driver, lines, first, last, folder):
    """Shots first..last-1 into folder; returns each one's scene and finger."""
    seen = {}

    def shot_at(game, shot):
        if shot >= last:
            return False
        if shot >= first:
            game.send(f"screenshot {folder}/shot_{shot:05d}.png")
            seen[shot] = (game.send("scene")["scene"], game.touching())
        return True

    replay(driver, lines, shot_at)
    return seen


def film(driver, lines, folder, jobs):
    total = sum(frames_of(line) for line in lines) // SHOT_EVERY
    size = -(-total // jobs)
    seen = {}
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        stretches = [pool.submit(film_stretch, driver, lines, start, min(start + size, total), folder)
                     for start in range(0, total, size)]
        for stretch in stretches:
            seen.update(stretch.result())
    return [seen[shot] for shot in range(len(seen))]


def draw_finger(file, point):
    """A fingertip where the finger touches: a soft disc with a white rim."""
    picture = Image.open(file).convert("RGBA")
    scale = picture.width / DESIGN[0]
    x, y = point[0] * scale, (DESIGN[1] - point[1]) * scale
    r = FINGER_RADIUS * scale
    layer = Image.new("RGBA", picture.size)
    pen = ImageDraw.Draw(layer)
    pen.ellipse((x - r, y - r, x + r, y + r), fill=(255, 255, 255, 120), outline=(255, 255, 255, 240),
                width=max(2, round(3 * scale)))
    pen.ellipse((x - r * .35, y - r * .35, x + r * .35, y + r * .35), fill=(60, 50, 80, 150))
    Image.alpha_composite(picture, layer).convert("RGB").save(file)


def room_stretch(seen, room):
    """The shots from level selection just before `room` opens to just after it is
    left, and the one the phone's photograph is taken at."""
    inside = [shot for shot, (scene, _) in enumerate(seen) if scene == room]
    if not inside:
        raise SystemExit(f"demo: the transcript never opens {room}")
    first = max(0, inside[0] - LEAD_SECONDS * SHOTS_PER_SECOND)
    last = min(len(seen), inside[-1] + 1 + TAIL_SECONDS * SHOTS_PER_SECOND)
    # The phone's photograph is of the room just opened: the replay's touches, made for
    # the desktop's screen, need not land on the phone's where they did there.
    return first, last, inside[0] + 2 * SHOTS_PER_SECOND


def ffmpeg(*arguments):
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", *arguments], check=True)


def make_mp4(folder, mp4):
    ffmpeg("-framerate", str(SHOTS_PER_SECOND * MP4_SPEED), "-i", f"{folder}/shot_%05d.png", "-c:v", "libx264",
           "-pix_fmt", "yuv420p", "-crf", "26", "-movflags", "+faststart", str(mp4))


def make_gif(folder, first, last, gif):
    keep = f"scale={GIF_WIDTH}:-1:flags=lanczos"
    palette = (f"{keep},split[a][b];[a]palettegen=max_colors=96:stats_mode=diff[p];"
               "[b][p]paletteuse=dither=bayer:bayer_scale=4:diff_mode=rectangle")
    ffmpeg("-framerate", str(SHOTS_PER_SECOND), "-start_number", str(first), "-i", f"{folder}/shot_%05d.png",
           "-frames:v", str(last - first), "-filter_complex", palette, "-loop", "0", str(gif))


def photograph_phone(driver, lines, shot, phone):
    """The same game on a phone's screen, held sideways, at the given shot, in a bezel."""
    with tempfile.TemporaryDirectory() as folder:
        screen = Path(folder) / "phone.png"

        def shot_at(game, at):
            if at < shot:
                return True
            game.send(f"screenshot {screen}")
            return False

        replay(driver, lines, shot_at, ("--size", PHONE_SIZE))
        picture = Image.open(screen).convert("RGB")
        picture = picture.resize((picture.width // 2, picture.height // 2), Image.LANCZOS)
        border = 22
        body = Image.new("RGBA", (picture.width + 2 * border + 24, picture.height + 2 * border), (0, 0, 0, 0))
        pen = ImageDraw.Draw(body)
        pen.rounded_rectangle((0, 0, body.width - 1, body.height - 1), radius=42, fill=(28, 28, 34, 255))
        body.paste(picture, (border + 12, border))
        body.save(phone, optimize=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("transcript", type=Path)
    parser.add_argument("--room", default="BathRoomViewCleanning", help="the room class the picture shows")
    parser.add_argument("--driver", type=Path, default=ROOT / "build/bin/pellinqua-driver")
    parser.add_argument("--gif", type=Path, default=ROOT / "docs/autoplay.gif")
    parser.add_argument("--phone", type=Path, default=ROOT / "docs/phone.png")
    parser.add_argument("--mp4", type=Path, default=ROOT / "build/demo/autoplay.mp4")
    parser.add_argument("--frames", type=Path, help="keep the shots in this folder")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    args = parser.parse_args()

    lines = [line.rstrip("\n") for line in args.transcript.read_text().splitlines() if line.strip()]
    folder = Path(tempfile.mkdtemp(prefix="pellinqua-demo-"))
    try:
        seen = film(args.driver, lines, folder, args.jobs)
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            list(pool.map(lambda shot: draw_finger(folder / f"shot_{shot:05d}.png", seen[shot][1]),
                          [shot for shot, (_, finger) in enumerate(seen) if finger]))
        first, last, phone_shot = room_stretch(seen, args.room)
        args.mp4.parent.mkdir(parents=True, exist_ok=True)
        make_mp4(folder, args.mp4)
        make_gif(folder, first, last, args.gif)
        photograph_phone(args.driver, lines, phone_shot, args.phone)
        if args.frames:
            shutil.copytree(folder, args.frames, dirs_exist_ok=True)
    finally:
        shutil.rmtree(folder)
    for made in (args.gif, args.phone, args.mp4):
        print(f"demo: {made} ({made.stat().st_size / 1e6:.1f} MB)")
    print(f"demo: {len(seen)} shots, {len(seen) / SHOTS_PER_SECOND:.0f} s of game time; "
          f"the picture shows {args.room}, {(last - first) / SHOTS_PER_SECOND:.0f} s")


if __name__ == "__main__":
    main()
