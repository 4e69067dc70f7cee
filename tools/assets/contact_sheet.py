"""Composes every room from the pack at the rooms' own positions (design
points, y up, read from the layout headers) and writes a contact sheet: the
dirty rooms with their props, litter, dust bin and tools at rest, plus each
tool once at a finger position where its probe (drawn as a dashed red box)
lies on the dirt it cleans.

usage: python3 contact_sheet.py ASSET_DIR OUT.png
"""
import os
import sys

from PIL import Image, ImageDraw

from game_layouts import BATHROOM, BEDROOM, BIN, BUBBLE, GARDEN, KITCHEN, MENUS, PROBE, RING, SINK, TOILET, TRAY_PANEL
from layout_headers import load

PHONE_INSET = load("shell/GameApplication.h").GameApplication.kPhoneInset
LEVELS = load("menus/Level_screen.h").Level_screen
DESIGN = load("shell/DesignGrid.h")
W, H = DESIGN.kLandscapeDesignSize
# Illustrations of moments the headers do not hold: the mop's body over the item
# it wipes, the hints part way along their paths, the sink's lather swelling.
MOP_BODY_OFFSET = (10, 250)
TOILET_HAND_AT = (800, 380)
TOILET_ARROW_AT = (690, 640)
SINK_HAND_AT = (176, 260)
SINK_ARROW_AT = (483, 700)
SINK_BUBBLES = (1, 3, 5, 7, 10)
SINK_BUBBLE_SCALE = 1.5

ASSETS = sys.argv[1] if len(sys.argv) > 1 else "assets"


def img(name):
    return Image.open(os.path.join(ASSETS, name)).convert("RGBA")


def place(canvas, name, pos, anchor=(0.5, 0.5), scale=1.0, flip=False, alpha=1.0):
    im = img(name)
    if scale != 1.0:
        im = im.resize((max(1, round(im.width * scale)), max(1, round(im.height * scale))), Image.LANCZOS)
    if flip:
        im = im.transpose(Image.FLIP_LEFT_RIGHT)
    if alpha < 1.0:
        a = im.getchannel("A").point(lambda v: int(v * alpha))
        im.putalpha(a)
    x = pos[0] - anchor[0] * im.width
    top = H - (pos[1] + (1 - anchor[1]) * im.height)
    canvas.alpha_composite(im, (int(round(x)), int(round(top))))
    return (x, pos[1] - anchor[1] * im.height, x + im.width, pos[1] + (1 - anchor[1]) * im.height)


def plus(p, q):
    return (p[0] + q[0], p[1] + q[1])


def minus(p, q):
    return (p[0] - q[0], p[1] - q[1])


def probe_box(canvas, center, scale=1.0):
    d = ImageDraw.Draw(canvas)
    half = img(PROBE.kFile).width / 2 * scale
    x0, y0, x1, y1 = center[0] - half, H - center[1] - half, center[0] + half, H - center[1] + half
    for i in range(0, int(2 * half), 8):
        d.line([(x0 + i, y0), (x0 + i + 4, y0)], fill=(230, 0, 0, 255), width=3)
        d.line([(x0 + i, y1), (x0 + i + 4, y1)], fill=(230, 0, 0, 255), width=3)
        d.line([(x0, y0 + i), (x0, y0 + i + 4)], fill=(230, 0, 0, 255), width=3)
        d.line([(x1, y0 + i), (x1, y0 + i + 4)], fill=(230, 0, 0, 255), width=3)
    d.ellipse([center[0] - 6, H - center[1] - 6, center[0] + 6, H - center[1] + 6], outline=(230, 0, 0, 255), width=3)


def finger(canvas, p):
    d = ImageDraw.Draw(canvas)
    d.ellipse([p[0] - 9, H - p[1] - 9, p[0] + 9, H - p[1] + 9], fill=(255, 255, 255, 200), outline=(0, 0, 180, 255), width=3)


def numbered(canvas, name_format, points, count):
    """Pictures 1 to `count` of a numbered file name, each at its point (tables start at index 1)."""
    for k in range(1, count + 1):
        place(canvas, name_format % k, points[k])


def held(canvas, name, on, probe_offset, tool_offset=(0, 0), anchor=(0.5, 0.5), probe_scale=1.0, flip=False):
    """The tool held where its working area, drawn as a box, lies on the point `on`."""
    f = minus(on, probe_offset)
    place(canvas, name, plus(f, tool_offset), anchor, flip=flip)
    probe_box(canvas, on, probe_scale)
    finger(canvas, f)


def base(bg):
    c = Image.new("RGBA", (W, H))
    c.alpha_composite(img(bg))
    return c


def settings(c):
    s = MENUS.Settings
    width = img(s.kItemFormat % 1).width
    for k, spacing in enumerate((0, s.kLeaveSpacing, s.kSoundSpacing), 1):
        place(c, s.kItemFormat % k, plus(s.kButtonPoint, (round(width * spacing), 0)))


def bathroom():
    b = BATHROOM
    c = base(b.kBackground)
    items = b.kDirtItemPoints
    numbered(c, b.kDirtItemFormat, items, b.kItemCount)
    place(c, RING, items[b.kBrushedItem])
    # tool 1 on the brushed item, tool 2's body over item 5, the spray and the towel on shared items
    held(c, b.kToolFormat % 1, items[b.kBrushedItem], b.kBrushProbeOffset, anchor=b.kToolAnchors[1])
    f2 = plus(items[b.kMoppedByBodyItem], MOP_BODY_OFFSET)
    place(c, b.kToolFormat % 2, f2, b.kToolAnchors[2])
    finger(c, f2)
    held(c, b.kToolFormat % 3, items[b.kSharedItems[0]], b.kSprayProbeOffset, anchor=b.kToolAnchors[3],
         probe_scale=b.kSprayProbeScale, flip=True)
    held(c, b.kToolFormat % 4, items[b.kSharedItems[1]], b.kTowelProbeOffset, anchor=b.kToolAnchors[4],
         probe_scale=b.kTowelProbeScale)
    settings(c)
    return c


def garden():
    g = GARDEN
    c = base(g.kBackground)
    for i in range(1, g.kLitterCount + 1):
        place(c, g.kLitterFormat % i, g.kLitterHomes[i])
        if i <= g.kWallDirtCount:
            place(c, g.kWallDirtFormat % g.kWallDirtImages[i], g.kWallDirtPoints[i])
    place(c, BIN.kFile, BIN.kInPoint)
    place(c, g.kToolFormat % 1, g.kToolPoints[g.kHome])
    for tool, item in ((3, 5), (2, 7)):
        held(c, g.kToolFormat % tool, g.kWallDirtPoints[item], g.kProbeOffsets[tool], g.kToolOffsets[tool])
    settings(c)
    return c


def bedroom():
    b = BEDROOM
    c = base(b.kBackground)
    place(c, b.kBedFile, b.kBedPoint)
    place(c, b.kWindowFile, b.kWindowPoint)
    numbered(c, b.kPuddleFormat, b.kPuddlePoints, b.kPuddleCount)
    numbered(c, b.kLitterFormat, b.kLitterHomes, b.kLitterCount)
    numbered(c, b.kWindowDirtFormat, b.kWindowDirtPoints, b.kWindowDirtCount)
    place(c, BIN.kFile, BIN.kInPoint)
    held(c, b.kToolFormat % b.kMop, b.kPuddlePoints[1], b.kProbeOffsets[b.kMop], b.kToolOffsets[b.kMop])
    held(c, b.kToolFormat % b.kRubber, b.kWindowDirtPoints[b.kRubbedWindowDirt[0]], b.kProbeOffsets[b.kRubber],
         b.kToolOffsets[b.kRubber])
    place(c, b.kToolFormat % b.kTreater, b.kTreatmentSpots[b.kTreatedWindowDirt[1]])
    settings(c)
    return c


def kitchen():
    k = KITCHEN
    c = base(k.kBackground)
    for n in range(1, k.kKettleCount + 1):
        p = k.kKettlePlaces[n]
        im = img(k.kKettleFormat % n)
        black = Image.new("RGBA", im.size, (0, 0, 0, 255))
        black.putalpha(im.getchannel("A"))
        black = black.resize((round(im.width * k.kKettleScale), round(im.height * k.kKettleScale)))
        c.alpha_composite(black, (int(p[0] - black.width / 2), int(H - p[1] - black.height / 2)))
    for n in range(1, k.kLitterCount + 1):
        place(c, k.kLitterFormat % n, k.kLitterHomes[n])
        place(c, RING, k.kLitterHomes[n])
    for n in range(1, k.kPatchCount + 1):
        place(c, k.kPatchFormat % n, k.kPatchPoints[n], scale=k.kHalfScale if n == k.kHalfScalePatch else 1.0)
    for picture, fraction, point in k.kSpots[1:]:
        place(c, k.kSpotFormat % picture, point, scale=fraction)
    place(c, k.kDropFile, k.kSpots[9][2], scale=k.kHalfScale)
    place(c, TRAY_PANEL, k.kTrayBackgroundPoint)
    for n in range(1, k.kKettleCount + 1):
        place(c, k.kKettleFormat % n, k.kTraySlots[n], scale=k.kKettleScale)
    place(c, BIN.kFile, BIN.kInPoint)
    held(c, k.kToolFormat % (k.kSpray + k.kToolPictureOffset), k.kPatchPoints[3], k.kSprayProbeOffset,
         anchor=k.kSprayAnchor)
    held(c, k.kToolFormat % (k.kTowel + k.kToolPictureOffset), k.kSpots[4][2], k.kTowelProbeOffset, k.kTowelOffset)
    settings(c)
    return c


def toilet():
    t = TOILET
    c = base(t.kBackground)
    place(c, t.kDirtLayerFormat % 1, t.kDirtLayerPoints[1])
    place(c, t.kDirtLayerFormat % t.kRubbedInLayer, t.kDirtLayerPoints[t.kRubbedInLayer], alpha=0.5)
    place(c, t.kFlushFile, t.kFlushPoint)
    for p in t.kBubblePoints[1:6]:
        place(c, BUBBLE, p)
    place(c, TRAY_PANEL, t.kTrayBackgroundPoint)
    place(c, t.kToolFormat % 2, t.kTraySlotPoints[2], t.kToolAnchors[2])
    held(c, t.kToolInUseFormat % 1, t.kDirtLayerPoints[t.kRubbedInLayer], t.kBrushProbeOffset,
         anchor=t.kToolAnchors[1])
    place(c, t.kArrowHintFile, TOILET_ARROW_AT)
    place(c, t.kHandHintFile, TOILET_HAND_AT, flip=True)
    settings(c)
    return c


def sink():
    s = SINK
    c = base(s.kBackground)
    place(c, s.kTapOn, s.kTapPoint)
    numbered(c, s.kDirtItemFormat, s.kDirtItemPoints, s.kDirtCount)
    place(c, s.kDirtItemFormat % s.kLatherItem, s.kDirtItemPoints[s.kLatherItem], alpha=0.45)
    for n in SINK_BUBBLES:
        place(c, BUBBLE, s.kBubblePoints[n], scale=SINK_BUBBLE_SCALE)
    held(c, s.kToolInUseFormat % s.kToolNumber, s.kDirtItemPoints[s.kLatherItem], s.kProbeOffset,
         anchor=s.kToolAnchor)
    place(c, s.kToolFormat % s.kToolNumber, s.kToolRestPoint, s.kToolAnchor)
    place(c, s.kHandHint, SINK_HAND_AT)
    place(c, s.kArrowHint, SINK_ARROW_AT)
    settings(c)
    return c


def menus():
    t = MENUS.Title
    c = base(t.kBackground)
    place(c, t.kTitle, t.kTitlePoint)
    place(c, t.kPlayButton, t.kPlayPoint)
    place(c, t.kAudibleImage, t.kSoundPoint)
    return c


def level_select():
    s = MENUS.LevelSelection
    c = base(s.kBackground)
    place(c, s.kHomeButton, s.kHomePoint)
    place(c, s.kThumbnailFormat % 4, DESIGN.kDesignCentre)
    # the arrows as a phone row shows them, moved out by its inset; the first room's, so "previous" is dimmed
    place(c, s.kNextArrow, plus(s.kNextPoint, (PHONE_INSET, 0)))
    place(c, s.kPreviousArrow, minus(s.kPreviousPoint, (PHONE_INSET, 0)), alpha=LEVELS.kDimmedOpacity / 255)
    return c


def loading():
    s = MENUS.Loading
    c = base(s.kBackground)
    for i in range(1, s.kDotCount + 1):
        place(c, s.kDot, (s.kDotsFrom[0] + s.kDotStep * i, s.kDotsFrom[1]))
    return c


def main(out):
    sheets = [menus(), level_select(), loading(), garden(), bedroom(), kitchen(), bathroom(), toilet(), sink()]
    cols, scale = 3, 0.42
    tw, th = int(W * scale), int(H * scale)
    sheet = Image.new("RGB", (cols * (tw + 8) + 8, ((len(sheets) + cols - 1) // cols) * (th + 8) + 8), (60, 50, 60))
    for i, s in enumerate(sheets):
        small = s.convert("RGB").resize((tw, th), Image.LANCZOS)
        sheet.paste(small, (8 + (i % cols) * (tw + 8), 8 + (i // cols) * (th + 8)))
    sheet.save(out, optimize=True)
    if len(sys.argv) > 3:
        for name, s in zip(["menus", "levels", "loading", "garden", "bedroom", "kitchen", "bathroom", "toilet", "sink"], sheets):
            s.convert("RGB").save(os.path.join(sys.argv[3], name + ".png"))


if __name__ == "__main__":
    main(sys.argv[2] if len(sys.argv) > 2 else "docs/rooms-contact-sheet.png")
