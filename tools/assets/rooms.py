"""Room backgrounds (1024 x 768) and menu backdrops.

Room positions are design points with y up; Y() turns them into SVG rows.
Each room has its own colour theme; the features sit where the rooms put
their dirt, tools and props.
"""
import math
import random

from game_layouts import GRID
from svgkit import (OUTLINE, blob, circle, darker, ellipse, group, highlight, label, lighter, line, path, poly,
                    rect, rounded_star, f, star_points)

W, H = GRID.kLandscapeDesignSize


def Y(y):
    return H - y


def tiles(s, x, y, w, h, size, c1, c2=None, grout=None, rx=4):
    """Tile grid: rounded tiles, optional checker second colour."""
    grout = grout or darker(c1, .18)
    out = [rect(x, y, w, h, grout, stroke=None)]
    rows = int(math.ceil(h / size))
    cols = int(math.ceil(w / size))
    for r in range(rows):
        for c in range(cols):
            col = c2 if (c2 and (r + c) % 2) else c1
            tw = min(size - 4, x + w - (x + c * size) - 2)
            th = min(size - 4, y + h - (y + r * size) - 2)
            if tw > 2 and th > 2:
                out.append(rect(x + c * size + 2, y + r * size + 2, tw, th, col, rx=rx, stroke=None))
    out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="url(#tileshine)"/>' % (f(x), f(y), f(w), f(h)))
    return out


def tile_shine(s):
    s.defs.append('<linearGradient id="tileshine" x1="0" y1="0" x2="0" y2="1">'
                  '<stop offset="0" stop-color="#ffffff" stop-opacity="0.25"/>'
                  '<stop offset="1" stop-color="#000000" stop-opacity="0.08"/></linearGradient>')


def boards(s, y, h, color):
    out = [rect(0, y, W, h, s.shade(color), stroke=None)]
    k = 0
    yy = y
    while yy < y + h:
        out.append(line(0, yy, W, yy, darker(color, .22), 3))
        off = 90 if k % 2 else 0
        for x in range(off, W, 180):
            out.append(line(x, yy, x, min(y + h, yy + 44), darker(color, .22), 3))
        yy += 44
        k += 1
    return out


def plant(x, y, scale=1.0, pot="#ff9f43"):
    leaves = []
    for a in (-50, -25, 0, 25, 50):
        leaves.append(group([ellipse(0, -38, 14, 38, "#7bd389", sw=4)], "rotate(%s)" % a))
    return group(leaves + [path("M-28 0 L28 0 L22 44 L-22 44 Z", pot, sw=5)],
                 "translate(%s %s) scale(%s)" % (f(x), f(y), f(scale)))


def sparkle_star(x, y, r, color="#ffffff", op=0.9):
    return '<path d="M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" fill="%s" opacity="%s"/>' % (
        f(x), f(y - r), f(x + r * .15), f(y - r * .15), f(x + r), f(y), f(x + r * .15), f(y + r * .15), f(x), f(y + r),
        f(x - r * .15), f(y + r * .15), f(x - r), f(y), f(x - r * .15), f(y - r * .15), f(x), f(y - r), color, op)


def bubbles_deco(seed, n, area, rmin=8, rmax=26, op=0.55):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = area
    out = []
    for i in range(n):
        x, y, r = rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd.uniform(rmin, rmax)
        out.append(circle(x, y, r, "#ffffff", "#ffffff", 3, ' fill-opacity="0.18" stroke-opacity="%s"' % op))
        out.append(highlight(x - r * .35, y - r * .35, r * .25, r * .15, op))
    return out


# ---------------------------------------------------------------- bathroom (aqua)

def bathroom(s):
    tile_shine(s)
    s.add(*tiles(s, 0, 0, W, Y(260), 64, "#bdeff0", "#a6e6e8", "#7ccfd3"))
    s.add(rect(0, Y(268), W, 16, "#ffffff", stroke=OUTLINE, sw=4))
    s.add(*tiles(s, 0, Y(260), W, 260, 86, "#fff4dc", "#8fdad6", "#e0cfae", rx=6))
    # round window and a shelf
    s.add(circle(640, 110, 70, "#ffffff", sw=7), circle(640, 110, 56, s.radial("#e6f7ff", "#9fd8f5"), sw=4))
    s.add(line(640, 56, 640, 164, "#ffffff", 8), line(586, 110, 694, 110, "#ffffff", 8))
    s.add(rect(420, 250, 150, 14, "#ff9f43", rx=6, sw=4))
    s.add(rect(436, 200, 26, 50, s.shade("#ff8fb1"), rx=8, sw=4), rect(474, 214, 22, 36, s.shade("#b18cf0"), rx=7, sw=4),
          rect(506, 196, 30, 54, s.shade("#7bd389"), rx=9, sw=4))
    # wash basin on a pedestal, mirror above
    s.add(rect(724, 90, 160, 150, "#ffffff", rx=30, sw=7), rect(738, 104, 132, 122, s.radial("#f2fbff", "#bfe3f2"), rx=22, sw=3))
    s.add(highlight(770, 140, 18, 40, .5, 20))
    s.add(path("M780 420 L828 420 L822 500 L786 500 Z", s.shade("#ffffff"), sw=6))
    s.add(path("M712 330 L896 330 Q892 420 804 426 Q716 420 712 330 Z", s.shade("#ffffff"), sw=7))
    s.add(rect(790, 300, 28, 34, s.shade("#c8d3de"), rx=6, sw=4))
    # bathtub on the left; the tub front carries two stains
    s.add(rect(-20, Y(340), 330, 30, s.shade("#ffffff"), rx=14, sw=7))
    s.add(path("M-20 %s L300 %s Q300 %s 240 %s L20 %s Q-20 %s -20 %s Z" % (
        Y(312), Y(312), Y(120), Y(116), Y(116), Y(120), Y(200)), s.shade("#ffffff"), sw=7))
    s.add(path("M6 %s L282 %s" % (Y(300), Y(300)), "none", "#d7eef0", 6))
    for x in (40, 250):
        s.add(ellipse(x, Y(110), 22, 12, "#ffd45c", sw=5))
    # shower pipe and head over the tub
    s.add(line(40, Y(346), 40, 150, "#9aa7b4", 12), line(40, 150, 120, 150, "#9aa7b4", 12))
    s.add(path("M100 150 L160 150 L170 178 L90 178 Z", s.shade("#c8d3de"), sw=5))
    # rubber duck on the rim
    s.add(ellipse(250, Y(356), 30, 20, s.shade("#ffd45c"), sw=5), circle(268, Y(380), 15, s.shade("#ffd45c"), sw=5),
          path("M280 %s l16 4 l-16 6 Z" % Y(382), "#ff9f43", sw=3), circle(272, Y(384), 3, OUTLINE, None))
    # bath mat and a plant
    s.add(rect(330, Y(60), 230, 50, "#ff8fb1", rx=24, sw=5, extra=' opacity="0.95"'))
    for x in range(344, 560, 22):
        s.add(line(x, Y(60) + 4, x, Y(10) - 4, lighter("#ff8fb1", .4), 3))
    s.add(plant(960, Y(262), 1.1, "#ff6b6b"))
    s.add(*bubbles_deco(4, 10, (320, 20, 700, 280), 6, 16, .6))


# ---------------------------------------------------------------- garden (green / warm)

def garden(s):
    s.add(rect(0, 0, W, 140, s.shade("#8fd3ff"), stroke=None))
    s.add(circle(930, 50, 44, "#ffe066", "#ffb84d", 6))
    for (x, y) in ((120, 40), (330, 56)):
        s.add(ellipse(x, y, 50, 18, "#ffffff", None), ellipse(x + 30, y - 10, 34, 18, "#ffffff", None))
    # house front: roof, wall, windows, door
    s.add(poly([(-20, 120), (180, 20), (860, 20), (1060, 120)], s.shade("#ff6b6b"), sw=7))
    for x in range(40, 1000, 60):
        s.add(path("M%s 100 q30 16 60 0" % x, "none", darker("#ff6b6b", .25), 4))
    s.add(rect(-10, 116, W + 20, Y(372) - 116, s.shade("#ffe0b0"), sw=7))
    rnd = random.Random(3)
    for i in range(26):
        x, y = rnd.uniform(20, 1000), rnd.uniform(140, 380)
        s.add(rect(x, y, 34, 14, darker("#ffe0b0", .1), rx=4, stroke=None, extra=' opacity="0.8"'))
    for x0 in (60, 690):
        s.add(rect(x0, 150, 150, 120, "#ffffff", rx=12, sw=6), rect(x0 + 12, 162, 126, 96, s.radial("#e6f7ff", "#8fd0f7"), rx=6, sw=3))
        s.add(line(x0 + 75, 162, x0 + 75, 258, "#ffffff", 7), line(x0 + 12, 210, x0 + 138, 210, "#ffffff", 7))
        s.add(rect(x0 - 10, 268, 170, 24, s.shade("#b07a4a"), rx=8, sw=5))
        for k in range(4):
            s.add(circle(x0 + 20 + k * 38, 262, 12, ["#ff6b6b", "#ffd45c", "#ff8fb1", "#b18cf0"][k], sw=3))
    s.add(rect(470, 150, 120, Y(372) - 150, s.shade("#4ecdc4"), rx=50, sw=7))
    s.add(circle(568, 290, 7, "#ffe066", sw=3))
    # terrace paving
    s.add(rect(-10, Y(372), W + 20, Y(212) - Y(372), "#e6d3b8", sw=6))
    for r, yy in enumerate(range(Y(372), Y(212), 40)):
        off = 0 if r % 2 else 50
        for x in range(-off, W, 100):
            s.add(rect(x + 3, yy + 3, 94, 34, s.shade("#f2e4cf"), rx=8, stroke=darker("#e6d3b8", .2), sw=2))
    # lawn with flowers
    s.add(rect(-10, Y(212), W + 20, 222, s.shade("#8fdc6f"), sw=6))
    rnd = random.Random(8)
    for i in range(60):
        x, y = rnd.uniform(0, W), rnd.uniform(Y(205), H - 6)
        s.add(path("M%s %s l4 -12 l4 12" % (f(x), f(y)), "none", darker("#8fdc6f", .3), 3))
    for (x, y, c) in ((40, 590, "#ff6b6b"), (980, 600, "#ffd45c"), (200, 740, "#ff8fb1"), (560, 748, "#b18cf0"),
                      (900, 738, "#ff6b6b"), (700, 620, "#ffffff")):
        for k in range(5):
            a = math.radians(k * 72)
            s.add(circle(x + math.cos(a) * 9, y + math.sin(a) * 9, 8, c, sw=3))
        s.add(circle(x, y, 6, "#ffe066", sw=3))
    # bushes at the sides of the house
    s.add(blob(990, Y(360), 70, 46, 3, s.shade("#4fb06a")), blob(20, Y(370), 60, 40, 5, s.shade("#4fb06a")))


# ---------------------------------------------------------------- bedroom (lilac / pink)

def bedroom(s):
    s.add(rect(0, 0, W, Y(268), s.shade("#e5d4ff"), stroke=None))
    rnd = random.Random(2)
    for i in range(40):
        x, y = rnd.uniform(10, W - 10), rnd.uniform(70, Y(280))
        s.add(rounded_star(x, y, 9, 4, "#f5ecff", stroke=None))
    s.add(rect(0, 0, W, 56, s.shade("#c9b6ff"), stroke=OUTLINE, sw=5))
    s.add(rect(-6, Y(282), W + 12, 20, "#ffffff", sw=5))
    s.add(*boards(s, Y(268), 268, "#e8b27a"))
    # rug under the bed
    s.add(ellipse(520, Y(150), 330, 90, "#ff8fb1", sw=6, extra=' opacity="0.95"'))
    s.add(ellipse(520, Y(150), 290, 68, "none", stroke="#ffffff", sw=5, extra=' stroke-dasharray="14 12"'))
    # shelf with a lamp on the left, toy box on the right
    s.add(rect(20, Y(300), 120, 30, s.shade("#c98b55"), rx=8, sw=5))
    s.add(path("M50 %s L110 %s L96 %s L64 %s Z" % (Y(400), Y(400), Y(356), Y(356)), s.shade("#ffd45c"), sw=5))
    s.add(line(80, Y(356), 80, Y(300), OUTLINE, 6))
    s.add(rect(880, Y(250), 120, 90, s.shade("#4ecdc4"), rx=14, sw=6))
    s.add(rounded_star(940, Y(205), 22, 10, "#ffe066", sw=4))
    # ceiling lamp
    s.add(line(400, 56, 400, 110, OUTLINE, 5), path("M370 140 Q400 100 430 140 Z", s.shade("#ffd45c"), sw=5))


# ---------------------------------------------------------------- kitchen (warm yellow / mint)

def kitchen(s):
    tile_shine(s)
    s.add(rect(0, 0, W, Y(420), "#fff1c9", stroke=None))
    s.add(*tiles(s, 0, Y(600), 860, 180, 45, "#fffaf0", "#ffe9b8", "#f0d79a"))
    # upper cabinets
    s.add(rect(-10, -10, 880, Y(600) + 10, s.shade("#9ee6c9"), sw=6))
    for x in range(10, 860, 170):
        s.add(rect(x, 10, 150, Y(600) - 30, s.shade("#b6eed8"), rx=12, sw=5), circle(x + 130, Y(600) - 50, 7, "#ffd45c", sw=3))
    # window over the counter
    s.add(rect(430, Y(590), 170, 150, "#ffffff", rx=12, sw=6), rect(442, Y(578), 146, 126, s.radial("#e6f7ff", "#8fd0f7"), rx=6, sw=3))
    s.add(line(515, Y(578), 515, Y(452), "#ffffff", 7))
    # counter top
    s.add(rect(-10, Y(420), 880, 70, s.shade("#ffb36b"), sw=6))
    s.add(rect(-10, Y(352), 880, 18, darker("#ffb36b", .2), sw=5))
    # lower cabinets and oven
    s.add(rect(-10, Y(334), 880, 170, s.shade("#7fd6b6"), sw=6))
    for x in (10, 180, 700):
        s.add(rect(x, Y(326), 150, 150, s.shade("#9ee6c9"), rx=12, sw=5), circle(x + 130, Y(310), 7, "#ffd45c", sw=3))
    s.add(rect(350, Y(326), 330, 150, s.shade("#c8d3de"), rx=12, sw=5))
    s.add(rect(380, Y(296), 270, 96, s.radial("#4a4a5c", "#2f2f3d"), rx=10, sw=4))
    s.add(rect(380, Y(326) + 8, 270, 12, "#9aa7b4", rx=5, sw=3))
    s.add(rect(340, Y(170), 520, 10, darker("#7fd6b6", .3), stroke=None))
    # fridge on the right
    s.add(rect(866, 50, 170, Y(160) - 50, s.shade("#ffffff"), rx=26, sw=7))
    s.add(line(866, 300, 1030, 300, OUTLINE, 5))
    s.add(rect(880, 120, 14, 120, "#c8d3de", rx=6, sw=3), rect(880, 330, 14, 150, "#c8d3de", rx=6, sw=3))
    s.add(circle(960, 100, 12, "#ff6b6b", sw=3), rounded_star(1000, 120, 12, 5, "#ffd45c", sw=3))
    # floor
    s.add(rect(-10, Y(170), W + 20, 180, "#ffe2b8", sw=5))
    for r, yy in enumerate(range(Y(170), H, 48)):
        for c, x in enumerate(range(0, W, 64)):
            if (r + c) % 2:
                s.add(rect(x, yy, 64, 48, "#f7c98f", stroke=None))
    # hanging pans on the upper left wall
    s.add(line(40, Y(600) + 10, 300, Y(600) + 10, "#9aa7b4", 6))


# ---------------------------------------------------------------- toilet (mint / green)

def toilet(s):
    tile_shine(s)
    s.add(*tiles(s, 0, 0, W, Y(250), 60, "#d7f5e3", "#c3eed5", "#98d8b2"))
    s.add(rect(-6, Y(250) - 8, W + 12, 16, "#ffffff", sw=4))
    s.add(*tiles(s, 0, Y(250) + 8, W, 250, 80, "#fff4dc", "#cfe9ff", "#d9c9a6"))
    # cistern (the flush handle sits on its right side at P(692, 568))
    s.add(rect(330, Y(650), 335, 200, s.shade("#ffffff"), rx=28, sw=7))
    s.add(rect(318, Y(662), 359, 30, s.shade("#f3f7fa"), rx=14, sw=6))
    # lid standing up, seat ring and bowl
    s.add(path("M372 %s Q495 %s 618 %s L600 %s Q495 %s 390 %s Z" % (
        Y(452), Y(520), Y(452), Y(400), Y(420), Y(400)), s.shade("#e9f6ff"), sw=6))
    s.add(path("M330 %s Q330 %s 495 %s Q660 %s 660 %s Q650 %s 560 %s L430 %s Q340 %s 330 %s Z" % (
        Y(330), Y(420), Y(420), Y(420), Y(330), Y(200), Y(150), Y(150), Y(200), Y(330)), s.shade("#ffffff"), sw=7))
    s.add(ellipse(495, Y(318), 150, 82, s.radial("#dff4ff", "#a9dcf2"), sw=5))
    s.add(ellipse(495, Y(300), 110, 50, "#bfe8fb", None, extra=' opacity="0.8"'))
    s.add(path("M420 %s L570 %s L590 %s L400 %s Z" % (Y(160), Y(160), Y(70), Y(70)), s.shade("#ffffff"), sw=7))
    # toilet paper, a plant, a little rug
    s.add(rect(120, Y(430), 20, 60, "#9aa7b4", rx=6, sw=4))
    s.add(circle(150, Y(420), 40, s.shade("#ffffff"), sw=6), circle(150, Y(420), 12, "#e6d3b8", sw=4))
    s.add(plant(180, Y(250), 1.2, "#4ecdc4"))
    s.add(ellipse(495, Y(46), 230, 36, "#ffd45c", sw=5, extra=' opacity="0.95"'))
    s.add(rect(720, 90, 120, 100, "#ffffff", rx=14, sw=6), rect(732, 102, 96, 76, s.radial("#e6f7ff", "#8fd0f7"), rx=8, sw=3))


# ---------------------------------------------------------------- sink (peach / coral)

def sink(s):
    tile_shine(s)
    s.add(*tiles(s, 0, 0, W, Y(520), 64, "#ffe3d3", "#ffd3bd", "#f2b79a"))
    # two round mirrors beside the tap, a towel ring
    for cx in (220, 824):
        s.add(circle(cx, 120, 80, "#ffffff", sw=6), circle(cx, 120, 66, s.radial("#f2fbff", "#bfe3f2"), sw=3))
        s.add(highlight(cx - 24, 96, 20, 9, .6, -30))
    # vanity counter with the big basin
    s.add(rect(-10, Y(520), W + 20, 420, s.shade("#ff9f80"), sw=7))
    s.add(rect(-10, Y(520), W + 20, 34, s.shade("#ffb8a0"), sw=6))
    s.add(ellipse(517, Y(325), 276, 172, s.shade("#ffffff"), sw=8))
    s.add(ellipse(517, Y(318), 248, 150, s.radial("#f4fbff", "#cfe6f2"), sw=5))
    s.add(ellipse(517, Y(230), 24, 10, "#9aa7b4", sw=4))
    # cabinet doors below
    s.add(rect(-10, Y(100), W + 20, 110, s.shade("#ff8a66"), sw=6))
    for x in (30, 290, 550, 810):
        s.add(rect(x, Y(92), 200, 84, s.shade("#ffa486"), rx=10, sw=4), circle(x + 100, Y(50), 7, "#ffd45c", sw=3))
    # soap dispenser and toothbrush cup on the counter
    s.add(rect(860, Y(330), 60, 90, s.shade("#b18cf0"), rx=16, sw=5), rect(876, Y(352), 28, 24, "#c8d3de", rx=5, sw=4))
    s.add(rect(950, Y(316), 50, 70, s.shade("#4ecdc4"), rx=10, sw=5))
    s.add(line(962, Y(316), 956, Y(370), "#ff8fb1", 7), line(986, Y(316), 992, Y(364), "#ffd45c", 7))


# ---------------------------------------------------------------- menus

def main_screen(s):
    s.add(rect(0, 0, W, H, s.radial("#bfeaff", "#6cc3f5"), stroke=None))
    for i in range(14):
        a = math.radians(i * 360 / 14)
        s.add(poly([(512, 500), (512 + math.cos(a) * 900, 500 + math.sin(a) * 900),
                    (512 + math.cos(a + .12) * 900, 500 + math.sin(a + .12) * 900)], "#ffffff", None,
                   extra=' opacity="0.12"'))
    s.add(*bubbles_deco(11, 26, (20, 20, 1004, 560), 10, 40, .7))
    # a little house in the bottom left, a bucket with a mop in the bottom right
    s.add(blob(512, 830, 700, 200, 7, s.shade("#8fdc6f"), sw=7, n=12, jitter=.04))
    s.add(poly([(70, 560), (170, 470), (270, 560)], s.shade("#ff6b6b"), sw=6), rect(90, 556, 160, 130, s.shade("#ffe0b0"), rx=8, sw=6))
    s.add(rect(150, 610, 40, 76, s.shade("#4ecdc4"), rx=14, sw=5), rect(104, 580, 36, 32, "#bfe6ff", rx=5, sw=4))
    s.add(path("M790 600 L900 600 L884 700 L806 700 Z", s.shade("#5dade2"), sw=6))
    s.add(line(880, 470, 852, 640, OUTLINE, 18), line(880, 470, 852, 640, "#c98b55", 10))
    for i in range(6):
        s.add(circle(800 + i * 20, 596, 16, "#ffffff", "#9fc9e6", 3))
    for (x, y, r) in ((120, 120, 18), (900, 150, 22), (80, 380, 14), (960, 420, 16), (300, 80, 12), (760, 60, 14)):
        s.add(sparkle_star(x, y, r, "#ffffff", .95))


def level_bg(s):
    s.add(rect(0, 0, W, H, s.radial("#fff3c4", "#ffc46b"), stroke=None))
    rnd = random.Random(6)
    for i in range(22):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        s.add(rounded_star(x, y, rnd.uniform(10, 22), rnd.uniform(4, 9), "#ffffff", stroke=None, extra=' opacity="0.45"'))
    s.add(*bubbles_deco(9, 18, (0, 0, W, H), 10, 34, .7))
    s.add(rect(0, H - 60, W, 60, s.shade("#ff9f43"), stroke=OUTLINE, sw=6))


def smiling_bubble(s, cx, cy):
    """The loading screen's smiling soap bubble (radius 150) with its sponge friend
    at its lower right; the app's icon shows the same pair."""
    s.add(circle(cx, cy, 150, s.radial("#ffffff", "#bfe8ff", .5, .95), "#5a8fc0", 7))
    s.add(highlight(cx - 60, cy - 70, 40, 22, .9, -30))
    s.add(circle(cx - 45, cy - 10, 12, OUTLINE, None), circle(cx + 45, cy - 10, 12, OUTLINE, None))
    s.add(circle(cx - 41, cy - 14, 4, "#ffffff", None), circle(cx + 49, cy - 14, 4, "#ffffff", None))
    s.add(path("M%s %s Q%s %s %s %s" % (f(cx - 45), f(cy + 35), f(cx), f(cy + 80), f(cx + 45), f(cy + 35)), "none", OUTLINE, 7))
    s.add(circle(cx - 80, cy + 30, 14, "#ff8fb1", None, extra=' opacity="0.6"'),
          circle(cx + 80, cy + 30, 14, "#ff8fb1", None, extra=' opacity="0.6"'))
    x, y = cx + 148, cy + 30
    s.add(rect(x, y + 20, 110, 80, s.shade("#ffd45c"), rx=18, sw=6), rect(x, y, 110, 30, s.shade("#7bd389"), rx=12, sw=6))
    s.add(circle(x + 35, y + 60, 6, OUTLINE, None), circle(x + 75, y + 60, 6, OUTLINE, None),
          path("M%s %s Q%s %s %s %s" % (f(x + 40), f(y + 78), f(x + 55), f(y + 90), f(x + 70), f(y + 78)), "none", OUTLINE, 4))


def loading_screen(s):
    s.add(rect(0, 0, W, H, s.radial("#d8c6ff", "#9b7be8"), stroke=None))
    s.add(*bubbles_deco(13, 30, (0, 0, W, H), 10, 44, .7))
    smiling_bubble(s, 512, 330)
    # the word ends just left of the three dots at P(605..675, 181)
    s.add(label(585, Y(181) + 22, 66, "Loading", "#ffffff", anchor="end", sw=11))


def maker_logo(s):
    s.add(rect(0, 0, W, H, s.radial("#ffffff", "#ffe7b3"), stroke=None))
    cx, cy = 512, 384
    for i in range(16):
        a = math.radians(i * 22.5)
        s.add(poly([(cx, cy), (cx + math.cos(a) * 600, cy + math.sin(a) * 600),
                    (cx + math.cos(a + .1) * 600, cy + math.sin(a + .1) * 600)], "#ffd45c", None, extra=' opacity="0.25"'))
    s.add(circle(cx, cy, 190, s.shade("#ff9f43"), sw=9))
    s.add(circle(cx, cy, 150, s.shade("#ffe066"), sw=6))
    s.add(poly([(cx - 100, cy - 4), (cx, cy - 96), (cx + 100, cy - 4)], s.shade("#ff6b6b"), sw=7))
    s.add(rect(cx - 74, cy - 10, 148, 110, s.shade("#ffffff"), rx=10, sw=7))
    s.add(rect(cx - 22, cy + 30, 44, 70, s.shade("#4ecdc4"), rx=16, sw=5))
    s.add(sparkle_star(cx + 110, cy - 110, 40, "#ffffff"), sparkle_star(cx - 120, cy + 100, 26, "#ffffff"))
    s.add(*bubbles_deco(3, 8, (cx - 240, cy - 240, cx + 240, cy + 240), 10, 26, .8))


ROOMS = {1: garden, 2: bedroom, 3: kitchen, 4: bathroom, 5: toilet, 6: sink}
