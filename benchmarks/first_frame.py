#!/usr/bin/env python3
"""Launch to first frame on a virtual X server: the game's window, the floor (a
bare SDL program opening the same window and presenting the splash picture) and,
where it is installed, the peer (LOVE presenting the same picture). Each program
prints "first frame" once its first picture is presented; the median of several
launches is reported. Builds of earlier commits given after the first are
measured in the same run, their launches taking turns with the others', so a
change of the machine's load reaches all alike.

    python3 benchmarks/first_frame.py build-release [EARLIER_BUILD ...]
"""
import os
import shutil
import statistics
import subprocess
import sys
import time

from xvfb import virtual_display

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SPLASH = os.path.join(ROOT, "assets", "vantrell_splashscren.png")
LAUNCHES = 9



def seconds_to_first_frame(command, env, peaks):
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)
    elapsed = None
    for line in process.stdout:
        if line.strip() == "first frame":
            elapsed = time.perf_counter() - start
            break
    if command[0].endswith("pellinqua_bare_window"):
        for line in process.stdout:
            if line.startswith("peak memory"):
                peaks.append(int(line.split()[2]))
                break
    process.terminate()
    process.wait(timeout=10)
    return elapsed


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build-release"
    with virtual_display() as display:
        measure(build, sys.argv[2:], display)


def measure(build, earlier, display):
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null")
    programs = {
        "window": [os.path.join(build, "bin", "pellinqua"), "--size", "1024x768", "--report"],
        "bare SDL floor": [os.path.join(build, "bin", "pellinqua_bare_window"), SPLASH],
    }
    for other in earlier:
        programs[f"window of {other}"] = [os.path.join(other, "bin", "pellinqua"), "--size", "1024x768", "--report"]
    if shutil.which("love"):
        programs["LOVE peer"] = ["love", os.path.join(ROOT, "benchmarks", "love", "first_frame"), SPLASH]
    else:
        print("LOVE is not installed: no peer figure")
    medians = {}
    floor_peaks = []
    launches = {name: [] for name in programs}
    for _ in range(LAUNCHES):
        for name, command in programs.items():
            launches[name].append(seconds_to_first_frame(command, env, floor_peaks))
    for name, times in launches.items():
        times = [t for t in times if t is not None]
        if not times:
            print(f"{name}: never showed a first frame")
            continue
        medians[name] = statistics.median(times)
        print(f"{name}: {medians[name] * 1000:.0f} ms (median of {len(times)}, "
              f"{min(times) * 1000:.0f}-{max(times) * 1000:.0f} ms)")
    if floor_peaks:
        print(f"bare SDL floor's peak memory: {statistics.median(floor_peaks) / 1024:.1f} MB")
    if "window" in medians and "bare SDL floor" in medians:
        print(f"window / floor: {medians['window'] / medians['bare SDL floor']:.2f}x")
    for other in earlier:
        if "window" in medians and f"window of {other}" in medians:
            print(f"window / window of {other}: {medians['window'] / medians[f'window of {other}']:.2f}x")
    if "window" in medians and "LOVE peer" in medians:
        print(f"LOVE / window: {medians['LOVE peer'] / medians['window']:.2f}x")


if __name__ == "__main__":
    main()
