"""Re-saves every PNG of a folder with zlib's best compression (lossless);
keeps whichever file is smaller. Deterministic.

usage: python3 optimise_png.py DIR
"""
import io
import os
import sys

from PIL import Image


def main(folder):
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".png"):
            continue
        path = os.path.join(folder, name)
        with Image.open(path) as im:
            im.load()
            buf = io.BytesIO()
            im.save(buf, "PNG", optimize=True, compress_level=9)
        if buf.tell() < os.path.getsize(path):
            with open(path, "wb") as fh:
                fh.write(buf.getvalue())


if __name__ == "__main__":
    main(sys.argv[1])
