"""The app's icon: the loading screen's smiling soap bubble and its sponge
friend on the title screen's sky. One drawing gives two SVG sources in
art/icons/ (the plain icon on a rounded tile, and the maskable one whose sky
fills the square and whose picture keeps inside the central safe circle) and
every PNG size in assets/icons/ that the page and the desktop use.

usage: python3 icons.py [ROOT]
"""
import os
import subprocess
import sys

import optimise_png
import rooms
from svgkit import Svg, rect

SIDE = 512
SIZES = (16, 24, 32, 48, 64, 128, 180, 192, 256, 512)
# The title screen's sky, inner and outer: the page's theme and background too.
SKY = ("#bfeaff", "#6cc3f5")
# The bubble and sponge together span these source units around the bubble's centre.
PAIR_LEFT, PAIR_RIGHT, PAIR_TOP, PAIR_BOTTOM = -150, 258, -150, 150


def draw(maskable):
    s = Svg(SIDE, SIDE, "icon")
    sky = s.radial(*SKY)
    if maskable:
        s.add(rect(0, 0, SIDE, SIDE, sky, stroke=None))
        scale = 0.8  # the pair stays inside the safe circle (80 % of the side)
    else:
        s.add(rect(14, 14, SIDE - 28, SIDE - 28, sky, rx=104, sw=10))
        scale = 1.0
    for (x, y, r) in ((-170, -150, 34), (160, -175, 24), (-185, 120, 20)):
        s.add(rooms.sparkle_star(SIDE / 2 + x * scale, SIDE / 2 + y * scale, r * scale, "#ffffff", .95))
    # Centre the pair's bounding box on the square.
    cx = SIDE / 2 - (PAIR_LEFT + PAIR_RIGHT) / 2 * scale * 0.9
    cy = SIDE / 2 - (PAIR_TOP + PAIR_BOTTOM) / 2 * scale * 0.9
    inner = Svg(SIDE, SIDE, "pair")
    rooms.smiling_bubble(inner, 0, 0)
    s.defs.extend(inner.defs)
    s.add('<g transform="translate(%.1f %.1f) scale(%.3f)">%s</g>' % (cx, cy, scale * 0.9, "".join(inner.body)))
    return s.text()


def main(root):
    art = os.path.join(root, "art", "icons")
    out = os.path.join(root, "assets", "icons")
    os.makedirs(art, exist_ok=True)
    os.makedirs(out, exist_ok=True)
    sources = {"pellinqua": draw(False), "pellinqua-maskable": draw(True)}
    for name, text in sources.items():
        with open(os.path.join(art, name + ".svg"), "w") as fh:
            fh.write(text)
    plain = os.path.join(art, "pellinqua.svg")
    for size in SIZES:
        render(plain, size, os.path.join(out, "pellinqua-%d.png" % size))
    render(os.path.join(art, "pellinqua-maskable.svg"), SIDE, os.path.join(out, "pellinqua-maskable-512.png"))
    optimise_png.main(out)


def render(svg, size, png):
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), svg, "-o", png], check=True)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
