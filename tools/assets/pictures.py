"""The picture registry: every picture of the pack with its pixel size, its
drawing and, for tools, the working end (the part that cleans).

Working ends are given in SVG pixels (x0, y0, x1, y1, y down) and written out
with y up, measured from the picture's bottom-left, as the rooms measure.
"""
import math

import objects as o
import rooms
import tools_props as t
from svgkit import (OUTLINE, Svg, circle, darker, group, highlight, label, lighter, rect, rounded_star, f,
                    star_points, poly)


def room_thumbnail(number, color):
    def draw(s):
        w, h = s.w, s.h
        inner = Svg(rooms.W, rooms.H, "t%d" % number)
        rooms.ROOMS[number](inner)
        for (x, y, c, seed) in ((300, 300, o.MUD, 1), (620, 220, o.GRIME, 2), (800, 450, o.MUD, 3)):
            sub = Svg(140, 110, "d%d%d" % (number, seed))
            o.stain(c, seed)(sub)
            inner.defs.extend(sub.defs)
            inner.add('<svg x="%d" y="%d" width="140" height="110">%s</svg>' % (x - 70, rooms.Y(y) - 55, "".join(sub.body)))
        s.defs.extend(inner.defs)
        s.defs.append('<clipPath id="thumbclip"><rect x="18" y="18" width="%d" height="%d" rx="26"/></clipPath>' % (w - 36, h - 36))
        s.add(rect(6, 10, w - 12, h - 12, darker(color, .35), rx=36, stroke=None))
        s.add(rect(6, 6, w - 12, h - 12, s.shade(color), rx=36, sw=7))
        s.add('<g clip-path="url(#thumbclip)"><svg x="18" y="18" width="%d" height="%d" viewBox="0 0 %d %d" '
              'preserveAspectRatio="none">%s</svg></g>' % (w - 36, h - 36, rooms.W, rooms.H, "".join(inner.body)))
        s.add(rect(18, 18, w - 36, h - 36, "none", rx=26, sw=5))
        s.add(rounded_star(w - 40, 40, 26, 12, "#ffe066", sw=4))
    return draw


def title(s):
    w, h = s.w, s.h
    word = "Pellinqua"
    colors = ["#ff6b6b", "#ff9f43", "#ffd45c", "#7bd389", "#4ecdc4", "#5dade2", "#b18cf0", "#ff8fb1", "#ff6b6b"]
    spans = "".join('<tspan fill="%s">%s</tspan>' % (c, ch) for c, ch in zip(colors, word))
    common = 'x="%s" y="%s" font-family="Quicksand" font-weight="bold" font-size="128" text-anchor="middle"' % (
        f(w / 2), f(h * .68))
    s.add('<text %s fill="%s" opacity="0.35" transform="translate(0 8)">%s</text>' % (common, OUTLINE, word))
    s.add('<text %s fill="none" stroke="%s" stroke-width="16" stroke-linejoin="round">%s</text>' % (common, OUTLINE, word))
    s.add('<text %s stroke="#ffffff" stroke-width="5" stroke-linejoin="round" paint-order="stroke">%s</text>' % (common, spans))
    for (x, y, r) in ((40, 50, 18), (600, 40, 14), (610, 190, 20), (30, 180, 12), (330, 22, 10)):
        s.add(circle(x, y, r, "#ffffff", "#5a8fc0", 3, ' fill-opacity="0.6"'), highlight(x - r * .3, y - r * .3, r * .3, r * .2, .9))


def settings_icon(kind):
    icons = {1: t.icon_gear(), 2: t.icon_leave(), 3: t.icon_speaker(False), 4: t.icon_speaker(True)}
    colors = {1: "#b18cf0", 2: "#ff9f43", 3: "#4ecdc4", 4: "#9aa7b4"}
    return lambda s: t.round_button(s, colors[kind], icons[kind])


def transparent(s):
    """The probe: nothing drawn, only its size counts."""


# particle textures are white so the particle colours tint them
def tex_star(s):
    s.add(poly(star_points(s.w / 2, s.h / 2 + 2, s.w * .46, s.w * .2), "#ffffff", None))


def tex_sparkle(s):
    s.add(rooms.sparkle_star(s.w / 2, s.h / 2, s.w * .48, "#ffffff", 1))
    s.add(circle(s.w / 2, s.h / 2, s.w * .12, "#ffffff", None))


def tex_mist(s):
    s.add(circle(s.w / 2, s.h / 2, s.w / 2, s.radial("#ffffff", "#ffffff", 1, 0), None))


def tex_drop(s):
    d = "M%s 2 C%s %s %s %s %s %s A%s %s 0 1 1 %s %s C%s %s %s %s %s 2 Z" % (
        f(s.w / 2), f(s.w * .6), f(s.h * .3), f(s.w * .96), f(s.h * .5), f(s.w * .96), f(s.h * .68),
        f(s.w * .46), f(s.w * .46), f(s.w * .04), f(s.h * .68), f(s.w * .04), f(s.h * .5), f(s.w * .4), f(s.h * .3), f(s.w / 2))
    s.add('<path d="%s" fill="#ffffff"/>' % d)


def bg(fn):
    return (rooms.W, rooms.H, fn)


# name -> (width, height, draw[, working end in svg pixels])
PICTURES = {
    # menus
    "vantrell_splashscren": bg(rooms.maker_logo),
    "Main_Screen": bg(rooms.main_screen),
    "Ms_Title": (640, 220, title),
    "tbn_Play": (300, 130, t.play_button),
    "btn_Sound_On": (110, 110, lambda s: t.round_button(s, "#4ecdc4", t.icon_speaker(False))),
    "btn_Sound_Off": (110, 110, lambda s: t.round_button(s, "#9aa7b4", t.icon_speaker(True))),
    "ls_bg": bg(rooms.level_bg),
    "common_home": (100, 100, lambda s: t.round_button(s, "#ff9f43", t.icon_home())),
    "ls_next": (120, 130, lambda s: t.round_button(s, "#ff6b6b", t.icon_arrow(True))),
    "ls_prev": (120, 130, lambda s: t.round_button(s, "#ff6b6b", t.icon_arrow(False))),
    "Splash_ScreenLevel": bg(rooms.loading_screen),
    "Dot": (26, 26, t.dot),
    # shared room pieces
    "Round_Indication": (130, 130, t.ring),
    "CommonDummy": (80, 80, transparent),
    "hand_indication_common": (100, 112, t.hand_pointer),
    "common_indication_Arrow": (70, 90, t.arrow_down),
    "Common_Pannel": (192, 440, t.panel),
    "Common_water_drop": (44, 56, o.water_drop),
    "shampoo_Bubbles": (80, 80, o.bubbles),
    "KV_Dustbin": (140, 148, t.dust_bin),
    # bathroom
    "BC_Bg": bg(rooms.bathroom),
    "BC_Dust_1": (110, 90, o.stain(o.MUD, 11)),
    "BC_Dust_2": (110, 100, o.stain(o.GRIME, 12)),
    "BC_Dust_3": (130, 84, o.stain(o.MUD, 13)),
    "BC_Dust_4": (140, 80, o.stain(o.GREASE, 14)),
    "BC_Dust_5": (110, 76, o.stain(o.GRIME, 15)),
    "BC_Dust_6": (104, 62, o.stain(o.SCUM, 16)),
    "BC_Dust_7": (104, 62, o.stain(o.MUD, 17)),
    "BC_MainTool_1": (170, 380, t.scrub_brush_long, (40, 300, 156, 376)),
    "BC_MainTool_2": (150, 360, t.mop, (14, 282, 150, 356)),
    "BC_MainTool_3": (80, 240, t.spray_bottle, (0, 46, 36, 74)),
    "BC_MainTool_4": (150, 150, t.towel, (10, 10, 140, 140)),
    # garden
    "GV_Bg": bg(rooms.garden),
    "GV_DustWall_1": (140, 70, o.stain(o.MUD, 21)),
    "GV_DustWall_2": (110, 100, o.stain(o.GRIME, 22)),
    "GV_DustWall_3": (110, 100, o.stain(o.MUD, 23)),
    "GV_DustWall_4": (110, 100, o.stain(o.GRIME, 24)),
    "GV_DustWall_5": (100, 70, o.stain(o.SCUM, 25)),
    "GV_DustWall_6": (110, 90, o.stain(o.MUD, 26)),
    "GV_DustWall_7": (78, 84, o.stain(o.GRIME, 27)),
    "GV_mainTool_1": (130, 250, t.broom, (6, 150, 124, 246)),
    "GV_mainTool_2": (130, 250, t.deck_brush, (10, 168, 120, 242)),
    "GV_mainTool_3": (130, 110, t.sponge, (8, 10, 122, 102)),
    # bedroom
    "RC_Bg": bg(rooms.bedroom),
    "RC_Bed": (420, 250, t.bed),
    "RC_Window": (260, 240, t.window),
    "Rc_waterOnFloor1": (150, 70, o.puddle("#7fc8f0", 3)),
    "Rc_waterOnFloor2": (150, 70, o.puddle("#7fc8f0", 4)),
    "Rc_waterOnFloor3": (150, 70, o.puddle("#7fc8f0", 5)),
    "rc_windows_Durt1": (120, 100, o.smudge(o.GRIME, 31)),
    "rc_windows_Durt2": (110, 90, o.smudge(o.MUD, 32)),
    "rc_windows_Durt3": (100, 100, o.cobweb),
    "rc_windows_Durt4": (100, 100, o.cobweb),
    "rc_windows_Durt5": (100, 100, o.cobweb),
    "rc_windows_Durt6": (64, 64, o.sticker("star")),
    "rc_windows_Durt7": (64, 64, o.sticker("moon")),
    "RC_mainTool_1": (130, 250, t.mop_short, (10, 156, 120, 246)),
    "RC_mainTool_2": (150, 200, t.squeegee, (0, 26, 82, 92)),
    "RC_mainTool_3": (140, 170, t.feather_duster, (10, 2, 130, 104)),
    # sink
    "SV_Bg": bg(rooms.sink),
    "SV_Tap_1": (210, 160, lambda s: t.tap(s, False)),
    "SV_Tap_2": (210, 160, lambda s: t.tap(s, True)),
    "SV_Dust_1": (100, 84, o.stain(o.MUD, 41)),
    "SV_Dust_2": (100, 84, o.stain(o.GRIME, 42)),
    "SV_Dust_3": (100, 84, o.stain(o.GREASE, 43)),
    "SV_Dust_4": (100, 84, o.stain(o.SCUM, 44)),
    "SV_Dust_5": (100, 84, o.stain(o.MUD, 45)),
    "SV_Dust_6": (100, 84, o.stain(o.GRIME, 46)),
    "SV_Dust_7": (100, 84, o.stain(o.GREASE, 47)),
    "SV_Dust_8": (460, 290, o.lather),
    "TV_mainTool_1": (196, 180, lambda s: t.toilet_brush(s, False), (0, 38, 76, 108)),
    "tV_Use_1": (196, 180, lambda s: t.toilet_brush(s, True), (0, 38, 76, 108)),
    # toilet
    "TV_Bg": bg(rooms.toilet),
    "TV_Durt_1": (260, 200, o.stain("#8a6a2c", 51, spread=1.05)),
    "TV_Durt_2": (260, 200, o.foam_layer),
    "Flush_1": (110, 60, lambda s: t.flush_handle(s, False)),
    "Flush_2": (110, 60, lambda s: t.flush_handle(s, True)),
    "TV_mainTool_2": (200, 170, lambda s: t.bubble_sponge(s, False), (0, 82, 86, 166)),
    "tV_Use_2": (200, 170, lambda s: t.bubble_sponge(s, True), (0, 82, 86, 166)),
    # kitchen
    "KV_Bg": bg(rooms.kitchen),
    "KV_WaterClear_1": (120, 60, o.puddle("#8fd3ff", 6)),
    "KV_WaterClear_2": (96, 60, o.puddle("#8fd3ff", 7)),
    "KV_WaterClear_3": (120, 60, o.puddle("#8fd3ff", 8)),
    "KV_WaterClear_4": (140, 70, o.puddle("#8fd3ff", 9)),
    "KV_DustBrush_1": (120, 90, o.stain(o.GREASE, 61)),
    "KV_DustBrush_2": (110, 90, o.stain("#b4552f", 62)),
    "KV_DustBrush_3": (100, 110, o.stain(o.MUD, 63)),
    "KV_DustBrush_4": (90, 110, o.stain(o.GRIME, 64)),
    "KV_DustBrush_5": (130, 120, o.stain(o.MUD, 65)),
    "KV_Ketli_1": (200, 180, lambda s: t.kettle(s, "#ff6b6b")),
    "KV_Ketli_2": (200, 180, lambda s: t.kettle(s, "#4ecdc4", tall=True)),
    # particle textures
    "particle_star": (64, 64, tex_star),
    "particle_sparkle": (64, 64, tex_sparkle),
    "particle_mist": (64, 64, tex_mist),
    "particle_drop": (32, 48, tex_drop),
}

for i in range(1, 7):
    PICTURES["ls_level_%d" % i] = (560, 420, room_thumbnail(i, ["#7bd389", "#b18cf0", "#ff9f43", "#4ecdc4", "#5dade2", "#ff8fb1"][i - 1]))
for i in range(1, 5):
    PICTURES["SettingItem%d" % i] = (100, 100, settings_icon(i))

GARDEN_LITTER = [("leaf", "#ff9f43"), ("banana", None), ("paper", None), ("can", "#ff5a5f"), ("bottle", "#5dade2"),
                 ("apple", None), ("juice", "#7bd389"), ("candy", "#b18cf0"), ("leaf", "#8fd16a"), ("cup", None),
                 ("cup", "#5dade2"), ("can", "#7bd389"), ("paper", "#fff3b0"), ("bottle", "#7bd389"), ("candy", "#ff8fb1")]
for i, (kind, col) in enumerate(GARDEN_LITTER, 1):
    PICTURES["GV_Dust_%d" % i] = (84, 64 if i in (8, 11) else 72, o.litter(kind, col))
BEDROOM_LITTER = [("paper", None), ("wrapper", "#ff6b6b"), ("banana", None), ("carton", "#5dade2"), ("apple", None),
                  ("paper", "#fff3b0"), ("wrapper", "#b18cf0"), ("cup", "#7bd389")]
for i, (kind, col) in enumerate(BEDROOM_LITTER, 1):
    PICTURES["RC_MoveBleObject_%d" % i] = (86, 76, o.litter(kind, col))
KITCHEN_LITTER = [("banana", None), ("apple", None), ("can", "#ff9f43"), ("bottle", "#4ecdc4"), ("paper", None)]
for i, (kind, col) in enumerate(KITCHEN_LITTER, 1):
    PICTURES["KV_DustbinObject_%d" % i] = (90, 78, o.litter(kind, col))


def render(name):
    entry = PICTURES[name]
    w, h, draw = entry[0], entry[1], entry[2]
    s = Svg(w, h)
    draw(s)
    return s.text()


def working_end(name):
    """Working end with y up from the picture's bottom-left, or None."""
    entry = PICTURES[name]
    if len(entry) < 4:
        return None
    w, h = entry[0], entry[1]
    x0, y0, x1, y1 = entry[3]
    return (x0, h - y1, x1, h - y0)
