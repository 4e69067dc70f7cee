"""Cleaning tools, props and buttons.

Tool drawings place their working end where the rooms put the probe; the
registry (pictures.py) records those working-end rectangles so the tests can
check them against the rooms' numbers.
"""
import math

from svgkit import (OUTLINE, circle, darker, ellipse, group, highlight, label, lighter, line, path, poly,
                    rect, rounded_star, f, blob)


def handle(s, x1, y1, x2, y2, color="#c98b55", width=16):
    """A rounded stick from (x1, y1) to (x2, y2): outline under a coloured core."""
    return [line(x1, y1, x2, y2, OUTLINE, width + 8), line(x1, y1, x2, y2, color, width),
            line(x1, y1, x2, y2, lighter(color, .35), width * .3, ' opacity="0.8"')]


def bristles(x0, y0, w, h, color, n):
    out = [rect(x0, y0, w, h, color, rx=6, sw=4)]
    for i in range(1, n):
        x = x0 + w * i / n
        out.append(line(x, y0 + 4, x, y0 + h - 3, darker(color, .25), 2.5))
    return out


# ---------------------------------------------------------------- bathroom

def scrub_brush_long(s):
    """Bathroom tool 1: long-handled scrubbing brush, head at the bottom right."""
    hx, hy = 98, 339          # head centre (svg)
    s.add(*handle(s, 51, 20, 92, hy - 28, "#4ecdc4", 16))
    s.add(circle(51, 20, 12, "#ff8fb1", sw=5))
    s.add(*bristles(hx - 50, hy + 4, 100, 28, "#ffe066", 10))
    s.add(rect(hx - 55, hy - 26, 110, 34, s.shade("#ff6b6b"), rx=14))
    s.add(highlight(hx - 20, hy - 16, 24, 5, .6))


def mop(s):
    """Bathroom tool 2: mop, yarn head swept to the left under the finger's line."""
    hx = 105
    s.add(*handle(s, hx, 16, hx, 292, "#b18cf0", 16))
    s.add(circle(hx, 16, 12, "#ffe066", sw=5))
    s.add(rect(hx - 42, 284, 84, 22, s.shade("#5dade2"), rx=8))
    for i in range(9):
        x = 26 + i * 14
        s.add(path("M%s 300 Q%s 330 %s 352" % (f(x + 6), f(x - 6), f(x - 4)), "none", OUTLINE, 13))
        s.add(path("M%s 300 Q%s 330 %s 352" % (f(x + 6), f(x - 6), f(x - 4)), "none", "#fff3d6", 7))


def spray_bottle(s):
    """Spray bottle: nozzle pointing left at the top left, tip at (0, 60) svg."""
    w, h = s.w, s.h
    # body
    s.add(path("M14 112 Q14 96 26 94 L62 94 Q74 96 74 112 L76 226 Q76 236 66 236 L16 236 Q6 236 6 226 Z",
               s.shade("#5dade2")))
    s.add(rect(14, 140, 54, 56, "#ffffff", rx=10, sw=3, extra=' opacity="0.9"'))
    s.add(circle(41, 168, 15, "#7bd389", sw=3), circle(36, 163, 5, "#ffffff", None))
    s.add(highlight(22, 160, 5, 40, .45))
    # neck and trigger head
    s.add(rect(24, 80, 40, 18, "#ff9f43", rx=5, sw=4))
    s.add(path("M20 82 L22 42 Q24 30 40 30 L66 30 Q76 32 76 46 L70 82 Z", s.shade("#ff9f43")))
    s.add(path("M30 84 Q26 110 36 124 L44 122 Q38 104 42 84 Z", "#ffd45c", sw=4))
    # nozzle tube, tip at the left edge
    s.add(rect(3, 48, 32, 24, s.shade("#ffd45c"), rx=7, sw=4))
    s.add(circle(10, 60, 4, OUTLINE, None))


def towel(s):
    """Folded towel: the whole cloth wipes; stripes make it read as a towel."""
    w, h = s.w, s.h
    s.add(path("M10 30 Q10 10 30 10 L%s 10 Q%s 10 %s 30 L%s %s Q%s %s %s %s L30 %s Q10 %s 10 %s Z" % (
        f(w - 30), f(w - 10), f(w - 10), f(w - 10), f(h - 30), f(w - 10), f(h - 10), f(w - 30), f(h - 10),
        f(h - 10), f(h - 10), f(h - 30)), s.shade("#ff8fb1")))
    for y in (.28, .72):
        s.add(rect(12, h * y - 7, w - 24, 14, "#ffffff", stroke=None, extra=' opacity="0.85"'))
    s.add(path("M10 %s Q%s %s %s %s" % (f(h * .5), f(w * .5), f(h * .42), f(w - 10), f(h * .5)), "none", darker("#ff8fb1", .25), 4))
    for i in range(7):
        x = 22 + i * (w - 44) / 6
        s.add(line(x, h - 10, x, h - 2, OUTLINE, 4))
    s.add(highlight(w * .35, h * .18, w * .18, 5, .55))


# ---------------------------------------------------------------- garden / bedroom long tools

def broom(s, head="#e8b84d", stick="#c98b55"):
    """Long broom, bristles at the bottom (svg y 160..246)."""
    w = s.w
    s.add(*handle(s, w / 2, 14, w / 2, 160, stick, 15))
    s.add(rect(w / 2 - 26, 150, 52, 22, s.shade("#ff6b6b"), rx=8))
    s.add(path("M%s 170 L%s 170 L%s 244 L%s 244 Z" % (f(w / 2 - 28), f(w / 2 + 28), f(w - 6), f(6)), s.shade(head)))
    for i in range(1, 10):
        t = i / 10
        s.add(line(w / 2 - 28 + 56 * t, 176, 6 + (w - 12) * t, 240, darker(head, .3), 2.5))
    s.add(circle(w / 2, 14, 10, "#ffe066", sw=4))


def deck_brush(s):
    """Long scrubbing brush for the terrace, wide head at the bottom."""
    w = s.w
    s.add(*handle(s, w / 2, 14, w / 2, 176, "#7bd389", 15))
    s.add(circle(w / 2, 14, 10, "#ff8fb1", sw=4))
    s.add(rect(10, 170, w - 20, 36, s.shade("#5dade2"), rx=14))
    s.add(*bristles(16, 206, w - 32, 34, "#ffffff", 9))
    s.add(highlight(w * .35, 180, 22, 5, .6))


def mop_short(s):
    """Bedroom mop: string head at the bottom."""
    w = s.w
    s.add(*handle(s, w / 2, 14, w / 2, 166, "#ff8fb1", 15))
    s.add(circle(w / 2, 14, 10, "#ffe066", sw=4))
    s.add(rect(w / 2 - 36, 158, 72, 20, s.shade("#b18cf0"), rx=8))
    for i in range(8):
        x = 14 + i * (w - 28) / 7
        d = "M%s 172 Q%s 210 %s 244" % (f(w / 2 + (x - w / 2) * .5), f(x + 4), f(x))
        s.add(path(d, "none", OUTLINE, 13), path(d, "none", "#e6f7ff", 7))


def sponge(s, color="#ffd45c", scour="#7bd389"):
    """Kitchen-style sponge with a green scouring top (the working side is up)."""
    w, h = s.w, s.h
    s.add(rect(8, 34, w - 16, h - 42, s.shade(color), rx=16))
    s.add(rect(8, 10, w - 16, 34, s.shade(scour), rx=12))
    for (x, y, r) in ((.25, .6, 6), (.5, .72, 5), (.72, .58, 7), (.38, .84, 4), (.8, .82, 5)):
        s.add(circle(w * x, h * y, r, darker(color, .15), None))
    s.add(highlight(w * .3, 20, w * .16, 4, .5))


def squeegee(s):
    """Window squeegee: blade at the upper left, held at the bottom."""
    s.add(*handle(s, 75, 186, 52, 82, "#4ecdc4", 16))
    s.add(circle(75, 186, 9, "#ff8fb1", sw=4))
    s.add(group([rect(-38, -13, 76, 26, s.shade("#ff9f43"), rx=8),
                 rect(-42, -24, 84, 12, "#3d3d4d", rx=5, sw=3),
                 highlight(-14, -2, 18, 3, .6)], "translate(36 62) rotate(-12)"))


def feather_duster(s):
    w, h = s.w, s.h
    s.add(*handle(s, w / 2, h - 10, w / 2, 100, "#c98b55", 14))
    cols = ["#ff8fb1", "#ffd45c", "#5dade2", "#b18cf0", "#7bd389", "#ff9f43", "#ff6b6b"]
    for i, a in enumerate(range(-75, 80, 25)):
        col = cols[i % len(cols)]
        s.add(group([ellipse(0, -40, 17, 44, s.shade(col), sw=4),
                     line(0, -6, 0, -78, darker(col, .3), 2.5)],
                     "translate(%s 98) rotate(%s)" % (f(w / 2), a)))
    s.add(rect(w / 2 - 14, 94, 28, 24, "#ff6b6b", rx=6, sw=4))


# ---------------------------------------------------------------- toilet / sink tools

def toilet_brush(s, in_use=False):
    """Brush with its bristle head at the upper left (working end), handle to
    the bottom right."""
    w, h = s.w, s.h
    s.add(*handle(s, 60, 80, w - 12, h - 14, "#ff8fb1", 16))
    s.add(circle(w - 12, h - 14, 10, "#ffe066", sw=4))
    s.add(group([ellipse(0, 0, 36, 30, s.shade("#ffffff"), sw=5)] +
                [line(-28 + i * 8, -22, -28 + i * 8, 22, "#9fc9e6", 2.5) for i in range(8)] +
                [ellipse(0, 0, 36, 30, "none")],
                "translate(38 72) rotate(-35)"))
    s.add(rect(54, 66, 22, 22, "#4ecdc4", rx=5, sw=4, extra=' transform="rotate(-35 65 77)"'))
    if in_use:
        for (x, y, r) in ((14, 40, 9), (30, 30, 7), (10, 100, 8), (52, 40, 6), (24, 112, 6)):
            s.add(circle(x, y, r, "#e8f8ff", "#5fb6e0", 2.5), highlight(x - 2, y - 2, r * .3, r * .2, .9))


def bubble_sponge(s, in_use=False):
    """Round soapy sponge on a stick: sponge at the bottom left."""
    w, h = s.w, s.h
    s.add(*handle(s, 62, h - 70, w - 18, 18, "#5dade2", 15))
    s.add(circle(w - 18, 18, 11, "#ff8fb1", sw=4))
    s.add(blob(42, h - 46, 40, 38, 9, s.shade("#ffd45c"), n=10, jitter=.08))
    for (x, y, r) in ((30, h - 50, 5), (52, h - 30, 6), (58, h - 62, 4), (28, h - 28, 3)):
        s.add(circle(x, y, r, darker("#ffd45c", .15), None))
    if in_use:
        for (x, y, r) in ((14, h - 84, 10), (38, h - 92, 8), (70, h - 20, 9), (6, h - 30, 7)):
            s.add(circle(x, y, r, "#e8f8ff", "#5fb6e0", 2.5), highlight(x - 2, y - 2, r * .3, r * .2, .9))


# ---------------------------------------------------------------- props

def dust_bin(s):
    w, h = s.w, s.h
    s.add(path("M14 30 L%s 30 L%s %s Q%s %s %s %s L34 %s Q24 %s 22 %s Z" % (
        f(w - 14), f(w - 24), f(h - 16), f(w - 26), f(h - 6), f(w - 36), f(h - 6), f(h - 6), f(h - 6), f(h - 16)),
        s.shade("#7bd389")))
    for x in (.34, .5, .66):
        s.add(line(w * x, 46, w * x + (x - .5) * 12, h - 22, darker("#7bd389", .25), 6))
    s.add(rect(6, 6, w - 12, 28, s.shade("#4fb06a"), rx=12))
    s.add(rounded_star(w / 2, h * .6, 16, 7, "#ffe066", sw=3))
    s.add(highlight(w * .3, 16, w * .16, 4, .55))


def ring(s):
    w, h = s.w, s.h
    r = min(w, h) / 2 - 10
    s.add(circle(w / 2, h / 2, r, "none", OUTLINE, 14))
    s.add(circle(w / 2, h / 2, r, "none", "#ffe066", 8))
    s.add('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#ffffff" stroke-width="3" '
          'stroke-dasharray="10 16" opacity="0.9"/>' % (f(w / 2), f(h / 2), f(r)))


def hand_pointer(s):
    """A cartoon hand pointing up (index finger tip at the top)."""
    skin = "#ffd2a8"
    s.add(path("M42 14 Q42 4 52 4 Q62 4 62 14 L62 56 L68 52 Q78 50 80 60 L86 58 Q96 58 96 70 "
               "L96 86 Q96 106 76 108 L44 108 Q28 106 24 90 L14 66 Q10 56 20 54 Q28 52 34 62 L42 72 Z",
               s.shade(skin)))
    for x in (70, 82):
        s.add(line(x, 62, x, 74, darker(skin, .3), 3))
    s.add(ellipse(52, 14, 6, 5, "#fff3e6", None))
    s.add(rect(34, 96, 52, 12, "#5dade2", rx=4, sw=4))


def arrow_down(s):
    w, h = s.w, s.h
    s.add(poly([(w * .32, 6), (w * .68, 6), (w * .68, h * .5), (w - 6, h * .5), (w / 2, h - 6), (6, h * .5), (w * .32, h * .5)],
               s.shade("#ff9f43"), sw=6))
    s.add(highlight(w * .46, h * .26, 5, h * .14, .5))


def panel(s):
    w, h = s.w, s.h
    s.add(rect(8, 8, w - 16, h - 16, s.shade("#f7d6a0", vertical=False), rx=28, sw=7))
    s.add(rect(22, 22, w - 44, h - 44, "none", rx=20, stroke=darker("#f7d6a0", .25), sw=3,
               extra=' stroke-dasharray="12 10"'))
    for y in (.33, .66):
        s.add(rect(20, h * y - 6, w - 40, 12, darker("#f7d6a0", .18), rx=6, stroke=None))


def kettle(s, color, tall=False):
    w, h = s.w, s.h
    # spout (left), body, lid, handle (right)
    s.add(path("M46 %s Q18 %s 10 %s L24 %s Q34 %s 56 %s Z" % (
        f(h * .62), f(h * .5), f(h * .3), f(h * .28), f(h * .46), f(h * .5)), s.shade(color)))
    s.add(path("M%s %s Q%s %s %s %s" % (f(w * .66), f(h * .3), f(w * .98), f(h * .26), f(w * .8), f(h * .74)),
               "none", OUTLINE, 20))
    s.add(path("M%s %s Q%s %s %s %s" % (f(w * .66), f(h * .3), f(w * .98), f(h * .26), f(w * .8), f(h * .74)),
               "none", darker(color, .25), 10))
    if tall:
        s.add(path("M52 %s L64 %s L%s %s L%s %s Q%s %s %s %s L60 %s Q48 %s 46 %s Z" % (
            f(h - 14), f(h * .3), f(w * .76), f(h * .3), f(w * .86), f(h - 14), f(w * .86), f(h - 6), f(w * .78), f(h - 6),
            f(h - 6), f(h - 6), f(h - 14)), s.shade(color)))
    else:
        s.add(path("M44 %s Q36 %s 60 %s L%s %s Q%s %s %s %s Z" % (
            f(h - 12), f(h * .36), f(h * .3), f(w * .74), f(h * .3), f(w * .96), f(h * .36), f(w * .86), f(h - 12)),
            s.shade(color)))
    s.add(rect(48, h - 20, w * .86 - 44, 12, darker(color, .2), rx=5, sw=4))
    s.add(ellipse(w * .5, h * .3, w * .22, h * .07, lighter(color, .2), sw=5))
    s.add(circle(w * .5, h * .2, 9, "#ffe066", sw=4))
    s.add(rounded_star(w * .52, h * .62, 16, 7, "#ffffff", sw=3))
    s.add(highlight(w * .36, h * .45, 8, h * .12, .5, 15))


def tap(s, on=False):
    """Wall tap; its outlet is at (104, 90) svg, i.e. 70 up from the bottom. Turned on, only
    its handles turn: the running water is the shower emitter's."""
    w, h = s.w, s.h
    metal = "#c8d3de"
    s.add(rect(30, 18, w - 60, 22, s.shade(metal), rx=10))
    # handles (cross heads); turned when the water runs
    for cx, col in ((46, "#ff6b6b"), (w - 46, "#5dade2")):
        ang = 40 if on else 0
        s.add(group([rect(-24, -7, 48, 14, s.shade(col), rx=7, sw=4), rect(-7, -20, 14, 40, s.shade(col), rx=7, sw=4),
                     circle(0, 0, 7, "#ffffff", sw=3)], "translate(%s 22) rotate(%s)" % (f(cx), ang)))
    # spout coming forward and down to the outlet
    s.add(path("M84 30 L126 30 L126 64 Q126 72 120 76 L120 92 L88 92 L88 76 Q84 72 84 64 Z", s.shade(metal)))
    s.add(ellipse(104, 92, 18, 6, "#9aa7b4", sw=4))
    s.add(highlight(96, 50, 4, 14, .6))


def flush_handle(s, pressed=False):
    w, h = s.w, s.h
    s.add(circle(16, h / 2, 12, s.shade("#c8d3de"), sw=4))
    ang = 22 if pressed else 0
    s.add(group([rect(0, -9, w - 30, 18, s.shade("#c8d3de"), rx=9, sw=5),
                 circle(w - 36, 0, 12, "#ff9f43", sw=4),
                 highlight(26, -3, 16, 3, .6)], "translate(16 %s) rotate(%s)" % (f(h / 2), ang)))


def bed(s):
    w, h = s.w, s.h
    wood = "#c98b55"
    # headboard left, footboard right
    s.add(rect(6, 8, 56, h - 14, s.shade(wood), rx=22))
    s.add(rect(w - 56, 70, 50, h - 76, s.shade(wood), rx=20))
    s.add(rect(40, 108, w - 86, 70, s.shade("#ffffff"), rx=18))
    s.add(path("M100 104 Q%s 80 %s 104 L%s 196 L100 196 Z" % (f(w * .55), f(w - 60), f(w - 60)), s.shade("#b18cf0")))
    for x in range(130, w - 80, 56):
        s.add(rounded_star(x, 150, 11, 5, "#ffe066", sw=2.5))
    s.add(ellipse(86, 96, 40, 22, s.shade("#ffffff"), sw=5))
    s.add(rect(44, 190, w - 90, 24, darker(wood, .15), rx=8))
    for x in (60, w - 60):
        s.add(rect(x - 10, 210, 20, h - 214, darker(wood, .2), rx=5, sw=4))


def window(s):
    w, h = s.w, s.h
    s.add(rect(10, 10, w - 20, h - 40, s.shade("#ffffff"), rx=16, sw=6))
    s.add(rect(24, 24, w - 48, h - 68, s.radial("#d6f1ff", "#8fd0f7"), rx=8, sw=4))
    s.add(circle(w * .72, h * .28, 20, "#fff2a8", None, extra=' opacity="0.9"'))
    s.add(ellipse(w * .32, h * .36, 30, 12, "#ffffff", None, extra=' opacity="0.9"'))
    s.add(ellipse(w * .4, h * .33, 22, 12, "#ffffff", None, extra=' opacity="0.9"'))
    s.add(line(w / 2, 24, w / 2, h - 44, "#ffffff", 10), line(24, h / 2 - 14, w - 24, h / 2 - 14, "#ffffff", 10))
    s.add(line(w / 2, 24, w / 2, h - 44, OUTLINE, 3, ' opacity="0.5"'))
    s.add(rect(0, h - 40, w, 30, s.shade("#ff9f43"), rx=10))
    # curtains
    s.add(path("M10 10 Q40 %s 20 %s L4 %s L4 10 Z" % (f(h * .4), f(h - 40), f(h - 40)), s.shade("#ff8fb1"), sw=4))
    s.add(path("M%s 10 Q%s %s %s %s L%s %s L%s 10 Z" % (f(w - 10), f(w - 40), f(h * .4), f(w - 20), f(h - 40),
                                                    f(w - 4), f(h - 40), f(w - 4)), s.shade("#ff8fb1"), sw=4))


# ---------------------------------------------------------------- buttons

def round_button(s, color, icon):
    w, h = s.w, s.h
    r = min(w, h) / 2 - 6
    s.add(circle(w / 2, h / 2 + 3, r, darker(color, .35), None))
    s.add(circle(w / 2, h / 2, r, s.shade(color), sw=6))
    s.add(highlight(w / 2 - r * .3, h / 2 - r * .52, r * .4, r * .16, .55, -15))
    s.add(group(icon, "translate(%s %s) scale(%s)" % (f(w / 2), f(h / 2), f(r / 50))))


def icon_speaker(muted):
    out = [poly([(-30, -12), (-14, -12), (6, -30), (6, 30), (-14, 12), (-30, 12)], "#ffffff", OUTLINE, 5)]
    if muted:
        out += [line(16, -14, 40, 14, OUTLINE, 12), line(16, 14, 40, -14, OUTLINE, 12),
                line(16, -14, 40, 14, "#ff6b6b", 6), line(16, 14, 40, -14, "#ff6b6b", 6)]
    else:
        for r in (14, 28):
            d = "M%s %s A%s %s 0 0 1 %s %s" % (f(10 + r * .3), f(-r * .8), f(r), f(r), f(10 + r * .3), f(r * .8))
            out += [path(d, "none", OUTLINE, 11), path(d, "none", "#ffffff", 5)]
    return out


def icon_gear():
    pts = []
    for i in range(16):
        r = 34 if i % 2 == 0 else 26
        a = math.radians(i * 22.5)
        pts.append((math.cos(a) * r, math.sin(a) * r))
    return [poly(pts, "#ffffff", OUTLINE, 5), circle(0, 0, 11, "#ffd45c", OUTLINE, 5)]


def icon_leave():
    """A door with an arrow going out: back to the room choice."""
    return [rect(-30, -32, 36, 64, "#ffd45c", rx=5, stroke=OUTLINE, sw=5), circle(0, 2, 4, OUTLINE, None),
            poly([(6, -9), (22, -9), (22, -20), (40, 0), (22, 20), (22, 9), (6, 9)], "#ffffff", OUTLINE, 5)]


def icon_home():
    return [poly([(-34, -2), (0, -32), (34, -2)], "#ff6b6b", OUTLINE, 6),
            rect(-24, -6, 48, 36, "#ffffff", rx=4, stroke=OUTLINE, sw=5),
            rect(-8, 8, 16, 22, "#ffd45c", rx=3, stroke=OUTLINE, sw=4)]


def icon_arrow(right):
    k = 1 if right else -1
    return [poly([(-24 * k, -14), (0, -14), (0, -30), (30 * k, 0), (0, 30), (0, 14), (-24 * k, 14)], "#ffffff", OUTLINE, 6)]


def play_button(s):
    w, h = s.w, s.h
    s.add(rect(8, 14, w - 16, h - 20, darker("#4fb06a", .35), rx=(h - 20) / 2, stroke=None))
    s.add(rect(8, 8, w - 16, h - 20, s.shade("#7bd389"), rx=(h - 20) / 2, sw=7))
    s.add(highlight(w * .4, 26, w * .28, 8, .5))
    s.add(circle(70, h / 2 - 2, 36, "#ffffff", OUTLINE, 5))
    s.add(poly([(60, h / 2 - 20), (88, h / 2 - 2), (60, h / 2 + 16)], "#ff9f43", OUTLINE, 4))
    s.add(label(w * .6, h / 2 + 20, 62, "Play", "#ffffff", sw=10))


def dot(s):
    s.add(circle(s.w / 2, s.h / 2, s.w / 2 - 4, s.shade("#ff9f43"), sw=4))
    s.add(highlight(s.w * .4, s.h * .36, 3, 2, .7))
