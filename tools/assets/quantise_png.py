"""Makes the flat art of a folder smaller: each PNG is quantised to a palette of
at most 256 colours with Debian's pngquant, dithered and not, and the smaller
of the two is kept only where the difference cannot be seen; every other
picture stays as it was (lossless). Prints what it chose for each picture.

The measure: the picture is laid over black and over white, as a child may see
it over anything between; on the worse of the two, the mean difference of the
most changed channel must stay within MEAN_LIMIT of 255, and no more than
FAR_SHARE of the pixels may be off by more than FAR_OFF of 255 (the eye does not
tell a single anti-aliased edge pixel from its neighbours, but it does see
banding or a shifted flat colour, which move many pixels at once).

usage: python3 quantise_png.py DIR
"""
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

from PIL import Image, ImageChops

MEAN_LIMIT = 0.75
FAR_OFF = 8
FAR_SHARE = 0.001
VARIANTS = {"dithered": [], "flat": ["--nofs"]}


def over(picture, background):
    base = Image.new("RGBA", picture.size, background)
    return Image.alpha_composite(base, picture).convert("RGB")


def difference(before, after):
    """(mean, share far off) of the most changed channel, the worse background."""
    if before.size != after.size:
        return float("inf"), 1.0
    worst = None
    for background in ((0, 0, 0, 255), (255, 255, 255, 255)):
        red, green, blue = ImageChops.difference(over(before, background), over(after, background)).split()
        most = ImageChops.lighter(ImageChops.lighter(red, green), blue)
        worst = most if worst is None else ImageChops.lighter(worst, most)
    counts = worst.histogram()
    pixels = sum(counts)
    mean = sum(level * count for level, count in enumerate(counts)) / pixels
    return mean, sum(counts[FAR_OFF + 1:]) / pixels


def invisible(measure):
    mean, far = measure
    return mean <= MEAN_LIMIT and far <= FAR_SHARE


def quantised(path, options, folder):
    out = os.path.join(folder, os.path.basename(path))
    result = subprocess.run(
        ["pngquant", "--force", "--speed", "1", "--strip", *options, "--output", out, path],
        capture_output=True,
    )
    if result.returncode != 0:
        return None
    with open(out, "rb") as fh:
        return fh.read()


def choose(path):
    """The bytes to keep and a line saying why."""
    with open(path, "rb") as fh:
        original = fh.read()
    with Image.open(path) as im:
        before = im.convert("RGBA")
    best, line = original, "kept as drawn"
    with tempfile.TemporaryDirectory() as folder:
        for variant, options in VARIANTS.items():
            data = quantised(path, options, os.path.join(folder))
            if data is None or len(data) >= len(best):
                continue
            with open(os.path.join(folder, "check.png"), "wb") as fh:
                fh.write(data)
            with Image.open(os.path.join(folder, "check.png")) as im:
                measure = difference(before, im.convert("RGBA"))
            verdict = f"mean {measure[0]:.2f}, far off {measure[1] * 100:.3f}%"
            if invisible(measure):
                best, line = data, f"{variant} palette, {len(data) * 100 // len(original)}% ({verdict})"
            elif best is original:
                line = f"kept as drawn: {variant} palette would show ({verdict})"
    return best, line


def main(folder):
    names = sorted(name for name in os.listdir(folder) if name.endswith(".png"))
    paths = [os.path.join(folder, name) for name in names]
    before = sum(os.path.getsize(path) for path in paths)
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        chosen = list(pool.map(choose, paths))
    for path, (data, line) in zip(paths, chosen):
        with open(path, "wb") as fh:
            fh.write(data)
        print(f"  {os.path.basename(path)}: {line}")
    after = sum(os.path.getsize(path) for path in paths)
    print(f"quantise: {len(paths)} pictures, {before} -> {after} bytes")


if __name__ == "__main__":
    main(sys.argv[1])
