"""Everyday objects: litter, tools, buttons and props.

Every function draws into an Svg of the size the registry gives it; the
shapes keep a margin of a few pixels for the outline.
"""
import math
import random

from svgkit import (OUTLINE, circle, darker, dirt, ellipse, group, highlight, label, lighter, line,
                    path, poly, rect, rounded_star, smooth_closed, blob, f, star_points)


# ---------------------------------------------------------------- litter

def banana_peel(s, c="#ffd84d"):
    w, h = s.w, s.h
    g = s.shade(c)
    s.add(path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(w * .5), f(h * .2), f(w * .2), f(h * .45), f(w * .08), f(h * .85),
        f(w * .35), f(h * .62), f(w * .5), f(h * .78),
        f(w * .65), f(h * .62), f(w * .92), f(h * .85)), g))
    s.add(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(w * .5), f(h * .2), f(w * .8), f(h * .45), f(w * .92), f(h * .85),
        f(w * .6), f(h * .55), f(w * .5), f(h * .78)), lighter(c, .2)))
    s.add(rect(w * .44, h * .06, w * .12, h * .18, "#8a6a2c", rx=4))
    s.add(circle(w * .3, h * .6, 3, "#8a6a2c", None), circle(w * .7, h * .62, 3, "#8a6a2c", None))


def paper_ball(s, c="#f4f1ea"):
    w, h = s.w, s.h
    r = min(w, h) * .42
    s.add(blob(w / 2, h / 2, r, r * .95, 11, s.shade(c), n=11, jitter=.12))
    rnd = random.Random(5)
    for i in range(6):
        a = rnd.uniform(0, 6.28)
        x1, y1 = w / 2 + math.cos(a) * r * .2, h / 2 + math.sin(a) * r * .2
        x2, y2 = w / 2 + math.cos(a + .6) * r * .8, h / 2 + math.sin(a + .6) * r * .8
        s.add(line(x1, y1, x2, y2, darker(c, .3), 2.5))
    s.add(highlight(w * .4, h * .35, r * .3, r * .18, .6, -30))


def can(s, c="#ff5a5f"):
    w, h = s.w, s.h
    body = group([
        rect(w * .12, h * .28, w * .7, h * .44, s.shade(c), rx=10),
        ellipse(w * .82, h * .5, w * .08, h * .22, "#d9dde3"),
        ellipse(w * .83, h * .5, w * .03, h * .1, "#9aa3ad", None),
        rect(w * .3, h * .36, w * .3, h * .28, "#ffffff", rx=8, stroke=None, extra=' opacity="0.85"'),
        rounded_star(w * .45, h * .5, h * .11, h * .05, lighter(c, .1), sw=2),
    ], "rotate(-14 %s %s)" % (f(w / 2), f(h / 2)))
    s.add(body)


def bottle(s, c="#5dade2"):
    w, h = s.w, s.h
    d = "M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Z" % (
        f(w * .1), f(h * .3), f(w * .62), f(h * .3), f(w * .72), f(h * .4), f(w * .78), f(h * .42),
        f(w * .78), f(h * .58), f(w * .72), f(h * .6), f(w * .62), f(h * .7), f(w * .1), f(h * .7))
    s.add(group([
        path(d, s.shade(c), extra=' fill-opacity="0.9"'),
        rect(w * .78, h * .38, w * .14, h * .24, "#ff8f3f", rx=4),
        rect(w * .22, h * .34, w * .3, h * .32, "#ffe066", rx=6, sw=3),
        highlight(w * .35, h * .37, w * .18, h * .03, .7),
    ], "rotate(10 %s %s)" % (f(w / 2), f(h / 2))))


def apple_core(s, c="#ff6b6b"):
    w, h = s.w, s.h
    cx = w / 2
    s.add(path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(cx - w * .3), f(h * .2), f(cx), f(h * .28), f(cx + w * .3), f(h * .2),
        f(cx + w * .1), f(h * .5), f(cx + w * .3), f(h * .86),
        f(cx), f(h * .78), f(cx - w * .3), f(h * .86),
        f(cx - w * .1), f(h * .5), f(cx - w * .3), f(h * .2)), "#fff1c9"))
    s.add(path("M%s %s Q%s %s %s %s" % (f(cx - w * .32), f(h * .18), f(cx), f(h * .02), f(cx + w * .32), f(h * .18)),
               s.shade(c), sw=5))
    s.add(path("M%s %s Q%s %s %s %s" % (f(cx - w * .32), f(h * .88), f(cx), f(h * 1.0), f(cx + w * .32), f(h * .88)),
               s.shade(c), sw=5))
    s.add(ellipse(cx - 5, h * .5, 3, 5, "#5b3a1e", None), ellipse(cx + 5, h * .52, 3, 5, "#5b3a1e", None))
    s.add(line(cx, h * .12, cx + 3, h * .02, "#6b4a2a", 4))


def leaf(s, c="#ff9f43"):
    w, h = s.w, s.h
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(w * .12), f(h * .82), f(w * .1), f(h * .15), f(w * .88), f(h * .12),
        f(w * .86), f(h * .8), f(w * .12), f(h * .82))
    s.add(path(d, s.shade(c)))
    s.add(line(w * .12, h * .84, w * .8, h * .2, darker(c, .3), 3.5))
    for t in (.35, .55):
        x, y = w * (.12 + .68 * t), h * (.84 - .64 * t)
        s.add(line(x, y, x + w * .14, y + h * .1, darker(c, .3), 2.5), line(x, y, x - w * .06, y - h * .16, darker(c, .3), 2.5))
    s.add(line(w * .12, h * .82, w * .04, h * .95, "#7a4b25", 4))


def juice_box(s, c="#7bd389"):
    w, h = s.w, s.h
    s.add(group([
        rect(w * .25, h * .18, w * .5, h * .72, s.shade(c), rx=6),
        poly([(w * .25, h * .18), (w * .35, h * .08), (w * .85, h * .08), (w * .75, h * .18)], lighter(c, .25), sw=4),
        poly([(w * .75, h * .18), (w * .85, h * .08), (w * .85, h * .8), (w * .75, h * .9)], darker(c, .15), sw=4),
        line(w * .62, h * .12, w * .7, -2 + h * .02, "#ffffff", 5), line(w * .62, h * .12, w * .7, h * .02, OUTLINE, 2),
        circle(w * .5, h * .52, w * .13, "#ff9f43", sw=3),
        ellipse(w * .46, h * .44, w * .04, w * .025, "#8fd16a", None),
    ], "rotate(18 %s %s)" % (f(w / 2), f(h / 2))))


def candy(s, c="#b18cf0"):
    w, h = s.w, s.h
    cy = h / 2
    s.add(poly([(w * .06, cy - h * .26), (w * .3, cy), (w * .06, cy + h * .26)], lighter(c, .2), sw=4))
    s.add(poly([(w * .94, cy - h * .26), (w * .7, cy), (w * .94, cy + h * .26)], lighter(c, .2), sw=4))
    s.add(ellipse(w / 2, cy, w * .24, h * .28, s.shade(c)))
    s.add(path("M%s %s Q%s %s %s %s" % (f(w * .36), f(cy + h * .2), f(w * .5), f(cy - h * .3), f(w * .64), f(cy + h * .2)),
               "none", "#ffffff", 5))
    s.add(highlight(w * .44, cy - h * .12, w * .06, h * .05, .7))


def paper_cup(s, c="#ff6b9a"):
    w, h = s.w, s.h
    s.add(group([
        poly([(w * .22, h * .2), (w * .78, h * .2), (w * .68, h * .9), (w * .32, h * .9)], s.shade("#ffffff")),
        rect(w * .28, h * .42, w * .44, h * .2, c, stroke=None),
        ellipse(w * .5, h * .2, w * .28, h * .07, "#f3e6d6", sw=4),
        line(w * .56, h * .2, w * .7, h * .02, "#ff8f3f", 5),
    ], "rotate(-24 %s %s)" % (f(w / 2), f(h / 2))))


def wrapper(s, c="#ff6b6b"):
    """An empty crisp packet, crimped at both ends and torn open at one corner."""
    w, h = s.w, s.h
    top, bottom = h * .24, h * .76
    left, right = w * .16, w * .84
    teeth = [(left - w * .08 * (i % 2), top + (bottom - top) * i / 6) for i in range(7)]
    body = [(left, top), (w * .5, top + h * .05), (right - w * .1, top - h * .02), (right, top + h * .08)]
    body += [(right + w * .08 * (i % 2), top + h * .08 + (bottom - top - h * .08) * i / 5) for i in range(1, 6)]
    body += [(w * .5, bottom - h * .04), (left, bottom)] + teeth[::-1]
    s.add(group([
        poly(body, s.shade(c), sw=4),
        # the silver inside where the corner is torn away
        poly([(right - w * .1, top - h * .02), (right, top + h * .08), (right - w * .04, top + h * .16)], "#d9dde3", sw=3),
        line(w * .3, top + h * .06, w * .36, bottom - h * .08, darker(c, .25), 2.5),
        line(w * .64, top + h * .1, w * .58, bottom - h * .1, darker(c, .25), 2.5),
        circle(w * .48, h * .5, h * .12, "#ffe066", sw=3),
        highlight(w * .4, h * .36, w * .08, h * .03, .6, -10),
    ], "rotate(-10 %s %s)" % (f(w / 2), f(h / 2))))


def carton(s, c="#5dade2"):
    """An empty milk carton on its side, its spout open."""
    w, h = s.w, s.h
    x0, x1, y0, y1 = w * .08, w * .66, h * .3, h * .74
    s.add(group([
        rect(x0, y0, x1 - x0, y1 - y0, s.shade("#ffffff"), rx=4),
        rect(x0, y0 + (y1 - y0) * .45, x1 - x0, (y1 - y0) * .3, c, stroke=None),
        rect(x0, y0, x1 - x0, y1 - y0, "none", rx=4),
        # the gable top, folded open into a spout
        poly([(x1, y0), (w * .86, h * .42), (w * .86, h * .62), (x1, y1)], lighter(c, .3), sw=4),
        poly([(w * .86, h * .42), (w * .95, h * .38), (w * .95, h * .58), (w * .86, h * .62)], "#f3e6d6", sw=3),
        ellipse(w * .9, h * .5, w * .02, h * .06, "#9aa3ad", None),
        circle(w * .3, y0 + (y1 - y0) * .3, h * .06, c, sw=2.5),
    ], "rotate(8 %s %s)" % (f(w / 2), f(h / 2))))


LITTER = {
    "banana": banana_peel, "paper": paper_ball, "can": can, "bottle": bottle, "apple": apple_core,
    "leaf": leaf, "juice": juice_box, "candy": candy, "cup": paper_cup, "wrapper": wrapper, "carton": carton,
}


def litter(kind, color=None):
    def draw(s):
        fn = LITTER[kind]
        if color:
            fn(s, color)
        else:
            fn(s)
    return draw


# ---------------------------------------------------------------- dirt

def stain(base, seed, spread=1.0, speck=None):
    def draw(s):
        s.add(*dirt(s, s.w, s.h, base, seed, speck, spread))
    return draw


MUD = "#7a5230"
GRIME = "#6d7445"
GREASE = "#8c6a3a"
SCUM = "#8f9a7a"


def puddle(color="#7fc8f0", seed=3):
    def draw(s):
        w, h = s.w, s.h
        s.add(blob(w / 2, h / 2, w * .44, h * .38, seed, s.radial(lighter(color, .3), color, .85, .75),
                   stroke=darker(color, .25), sw=3, n=11, jitter=.15))
        s.add(highlight(w * .38, h * .38, w * .12, h * .07, .7, -8))
        s.add(highlight(w * .62, h * .6, w * .05, h * .04, .55))
    return draw


def cobweb(s):
    w, h = s.w, s.h
    cx, cy = w * .5, h * .45
    col = "#7d7d8c"
    rs = min(w, h) * .44
    for i in range(8):
        a = math.radians(i * 45 + 10)
        s.add(line(cx, cy, cx + math.cos(a) * rs, cy + math.sin(a) * rs, col, 2.5, ' opacity="0.85"'))
    for k in (.3, .55, .8, 1.0):
        pts = []
        for i in range(8):
            a = math.radians(i * 45 + 10)
            pts.append((cx + math.cos(a) * rs * k, cy + math.sin(a) * rs * k))
        d = "M%s %s" % (f(pts[0][0]), f(pts[0][1]))
        for i in range(1, 9):
            p = pts[i % 8]
            q = pts[i - 1]
            mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
            d += "Q%s %s %s %s" % (f(mx + (cx - mx) * .15), f(my + (cy - my) * .15), f(p[0]), f(p[1]))
        s.add('<path d="%s" fill="none" stroke="%s" stroke-width="2" opacity="0.8"/>' % (d, col))
    s.add(blob(cx, cy, rs * .9, rs * .9, 4, "#8a8a7a", None, extra=' opacity="0.22" filter="%s"' % s.blur(6)))
    # a tiny dust-grey spider, friendly
    sx, sy = cx + rs * .35, cy + rs * .55
    for dx in (-1, 1):
        for k in range(3):
            s.add(line(sx, sy, sx + dx * 10, sy - 4 + k * 5, OUTLINE, 2))
    s.add(circle(sx, sy, 6, "#5a5366", sw=2), circle(sx - 2, sy - 2, 1.5, "#ffffff", None), circle(sx + 2, sy - 2, 1.5, "#ffffff", None))


def smudge(base, seed):
    """Finger smudges and streaks on glass or wall."""
    def draw(s):
        w, h = s.w, s.h
        s.add(*dirt(s, w, h, base, seed, spread=.85))
        soft = s.blur(2.2)
        rnd = random.Random(seed)
        for i in range(3):
            x = w * (.25 + .25 * i) + rnd.uniform(-6, 6)
            s.add('<path d="M%s %s q%s %s %s %s" fill="none" stroke="%s" stroke-width="9" '
                  'stroke-linecap="round" opacity="0.55" filter="%s"/>'
                  % (f(x), f(h * .22), f(rnd.uniform(-8, 8)), f(h * .3), f(rnd.uniform(-6, 6)), f(h * .56), darker(base, .1), soft))
    return draw


def sticker(kind):
    """Wall decorations that stay: a star and a moon sticker."""
    def draw(s):
        w, h = s.w, s.h
        if kind == "star":
            s.add(rounded_star(w / 2, h / 2 + 2, min(w, h) * .45, min(w, h) * .2, s.shade("#ffe066"), sw=4))
            s.add(highlight(w * .42, h * .4, 5, 3, .7))
        else:
            r = min(w, h) * .42
            s.add(path("M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 1 %s %s Z" % (
                f(w / 2 + r * .3), f(h / 2 - r), f(r), f(r), f(w / 2 + r * .3), f(h / 2 + r),
                f(r * .75), f(r * .75), f(w / 2 + r * .3), f(h / 2 - r)), s.shade("#c9b6ff")))
    return draw


def lather(s):
    w, h = s.w, s.h
    rnd = random.Random(21)
    s.add(blob(w / 2, h / 2, w * .44, h * .4, 8, "#ffffff", None, n=14, jitter=.12,
               extra=' opacity="0.8" filter="%s"' % s.blur(6)))
    for i in range(34):
        x = w / 2 + rnd.uniform(-.4, .4) * w
        y = h / 2 + rnd.uniform(-.34, .34) * h
        if ((x - w / 2) / (w * .44)) ** 2 + ((y - h / 2) / (h * .4)) ** 2 > 1:
            continue
        r = rnd.uniform(9, 22)
        s.add(circle(x, y, r, s.radial("#ffffff", "#d8f1ff", 1, .95), "#9fc9e6", 2.5))
        s.add(highlight(x - r * .35, y - r * .35, r * .25, r * .18, .9))


def foam_layer(s):
    """The toilet's cleaner gel: blue foam that the brush works in."""
    w, h = s.w, s.h
    rnd = random.Random(17)
    s.add(blob(w / 2, h / 2, w * .42, h * .38, 5, "#7fd3f7", None, n=12, jitter=.18,
               extra=' opacity="0.75" filter="%s"' % s.blur(7)))
    for i in range(22):
        x = w / 2 + rnd.uniform(-.36, .36) * w
        y = h / 2 + rnd.uniform(-.3, .3) * h
        r = rnd.uniform(6, 16)
        s.add(circle(x, y, r, "#e8f8ff", "#5fb6e0", 2, ' opacity="0.9"'))
        s.add(highlight(x - r * .3, y - r * .3, r * .25, r * .18, .9))


def bubbles(s):
    w, h = s.w, s.h
    for (x, y, r) in ((.36, .58, .3), (.68, .42, .24), (.66, .76, .16), (.3, .25, .14)):
        cx, cy, rr = w * x, h * y, min(w, h) * r
        s.add(circle(cx, cy, rr, s.radial("#ffffff", "#bfe8ff", .55, .9), "#5a8fc0", 3))
        s.add(highlight(cx - rr * .35, cy - rr * .35, rr * .28, rr * .18, .95, -30))
        s.add('<path d="M%s %s a%s %s 0 0 0 %s %s" fill="none" stroke="#ff9fd0" stroke-width="2" opacity="0.7"/>'
              % (f(cx + rr * .6), f(cy - rr * .2), f(rr * .7), f(rr * .7), f(-rr * .5), f(rr * .75)))


def water_drop(s):
    w, h = s.w, s.h
    d = "M%s %s C%s %s %s %s %s %s A%s %s 0 1 1 %s %s C%s %s %s %s %s %s Z" % (
        f(w / 2), f(4), f(w * .6), f(h * .25), f(w * .92), f(h * .45), f(w * .9), f(h * .64),
        f(w * .4), f(w * .4), f(w * .1), f(h * .64), f(w * .08), f(h * .45), f(w * .4), f(h * .25), f(w / 2), f(4))
    s.add(path(d, s.shade("#4fb3ff"), sw=3))
    s.add(highlight(w * .36, h * .6, w * .1, h * .12, .75, 20))
