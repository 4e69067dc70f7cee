#!/usr/bin/env python3
"""What the window costs the machine on the title screen: CPU time of all its
threads (the renderer's included) as a share of one core, for each window
binary given. A window that polls while it waits for its next frame shows here.

    python3 benchmarks/window_cpu.py build-release/bin/pellinqua [other/bin/pellinqua ...]
"""
import os
import subprocess
import sys
import time

from xvfb import virtual_display

SETTLE = 3.5  # past the splash
MEASURED = 5.0


def cpu_seconds(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def main():
    with virtual_display() as display:
        env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        for binary in sys.argv[1:]:
            game = subprocess.Popen([binary, "--exit-after", str(SETTLE + MEASURED + 1)], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(SETTLE)
            cpu = cpu_seconds(game.pid)
            time.sleep(MEASURED)
            cpu = cpu_seconds(game.pid) - cpu
            game.wait()
            print(f"{binary}: CPU {cpu / MEASURED * 100:.0f} % of a core")


if __name__ == "__main__":
    main()
