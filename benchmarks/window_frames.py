#!/usr/bin/env python3
"""Plays the whole game in the real window on a virtual X server and prints how
late its frames were on each screen, how many were dropped, and the window's peak
memory. Every room that level selection opens is visited, so rooms added later
are covered without a change here. Then the floor: a bare SDL window presenting
the splash picture at 60 frames a second for as long, on the same display.

    python3 benchmarks/window_frames.py build-release/bin/pellinqua
"""
import os
import queue
import re
import subprocess
import sys
import threading
import time

from xvfb import virtual_display

SIZE = (1024, 768)
# Design points (origin bottom left) of what is clicked; the window is 1:1.
PLAY = (524, 324)
NEXT_ARROW = (913, 391)
THUMBNAIL = (512, 384)
ROOMS = range(1, 7)
SETTLE = 1.6  # level selection's settling and paging times, with a margin
SPLASH = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets", "vantrell_splashscren.png")



class Game:
    def __init__(self, binary, display):
        self.env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        self.process = subprocess.Popen(
            [binary, "--size", f"{SIZE[0]}x{SIZE[1]}", "--report"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=self.env)
        self.lines = queue.Queue()
        self.transcript = []
        threading.Thread(target=self._read, daemon=True).start()
        self.window = None

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.rstrip("\n"))

    def wait_for(self, wanted, timeout):
        """Waits for a line matching `wanted`; returns it, or None."""
        end = time.time() + timeout
        while time.time() < end:
            try:
                line = self.lines.get(timeout=max(0.01, end - time.time()))
            except queue.Empty:
                break
            self.transcript.append(line)
            if re.fullmatch(wanted, line):
                return line
        return None

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.env, capture_output=True, text=True).stdout.strip()

    def click(self, design_point):
        if not self.window:
            self.window = self.xdotool("search", "--name", "^Pellinqua$").splitlines()[0]
        x, y = design_point[0], SIZE[1] - design_point[1]
        self.xdotool("mousemove", "--window", self.window, str(x), str(y), "click", "1")

    def back_key(self):
        self.xdotool("key", "--window", self.window, "Escape")

    def finish(self):
        """Closes the window (SDL turns the signal into a quit); returns the peak memory in kB."""
        with open(f"/proc/{self.process.pid}/status") as status:
            peak = re.search(r"VmHWM:\s+(\d+) kB", status.read())
        self.process.terminate()
        self.process.wait(timeout=10)
        self.wait_for("quit", 2.0)
        return int(peak.group(1)) if peak else None


def play(game):
    if not game.wait_for("scene MainScreen", 15):
        raise SystemExit("the title screen never came")
    time.sleep(1.0)
    game.click(PLAY)
    if not game.wait_for("scene Level_screen", 12):
        raise SystemExit("level selection never came")
    time.sleep(SETTLE)
    shown = 1
    for room in ROOMS:
        while shown < room:
            game.click(NEXT_ARROW)
            time.sleep(SETTLE)
            shown += 1
        game.click(THUMBNAIL)
        opened = game.wait_for(r"scene (?!Level_screen).*", 3.0)
        if not opened:
            time.sleep(2.0)  # level selection stays busy after a tap
            continue
        print(f"room {room}: {opened[len('scene '):]}", flush=True)
        time.sleep(4.0)
        game.back_key()
        if not game.wait_for("scene Level_screen", 12):
            raise SystemExit(f"no way back from room {room}")
        time.sleep(SETTLE)
        shown = 1  # every visit opens on the first room


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build-release/bin/pellinqua"
    with virtual_display() as display:
        game = Game(binary, display)
        try:
            play(game)
        finally:
            peak = game.finish()
        floor = subprocess.run([os.path.join(os.path.dirname(binary), "pellinqua_bare_window"), SPLASH, "60"],
                               env=game.env, capture_output=True, text=True).stdout
    frames = [line for line in game.transcript if line.startswith("frames ")]
    print("\n".join(l for l in game.transcript if l.startswith("pictures")))
    for line in frames:
        print(line)
    worst = max((float(line.split()[4]) for line in frames), default=0.0)
    dropped = sum(int(line.split()[-1]) for line in frames)
    print(f"longest frame {worst:.2f} ms, dropped {dropped}, peak memory {peak / 1024:.1f} MB" if peak else
          f"longest frame {worst:.2f} ms, dropped {dropped}")
    floor_line = next((line for line in floor.splitlines() if line.startswith("longest frame")), "no figure")
    print(f"floor, a bare SDL window presenting the splash for a minute: {floor_line}")


if __name__ == "__main__":
    main()
