"""A virtual X server for the window measurements, on a free display."""
import contextlib
import os
import subprocess
import time


def free_display():
    for number in range(90, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            return f":{number}"
    raise SystemExit("no free X display")


@contextlib.contextmanager
def virtual_display():
    """Yields the display name of an Xvfb that runs until the block ends."""
    display = free_display()
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    try:
        yield display
    finally:
        server.terminate()
        server.wait()
