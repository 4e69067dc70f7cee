"""Composes every room from the pack at the rooms' own positions (design
points, y up) and writes a contact sheet: the dirty rooms with their props,
litter, dust bin and tools at rest, plus each tool once at a finger position
where its probe (drawn as a dashed red box) lies on the dirt it cleans.

usage: python3 contact_sheet.py ASSET_DIR OUT.png
"""
import os
import sys

from PIL import Image, ImageDraw

ASSETS = sys.argv[1] if len(sys.argv) > 1 else "assets"
H = 768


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


def probe_box(canvas, center, scale=1.0):
    d = ImageDraw.Draw(canvas)
    half = 40 * scale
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


def base(bg):
    c = Image.new("RGBA", (1024, 768))
    c.alpha_composite(img(bg))
    return c


def settings(c):
    place(c, "SettingItem1.png", (65, 705))
    place(c, "SettingItem2.png", (65 + 115, 705))
    place(c, "SettingItem3.png", (65 + 230, 705))


def bathroom():
    c = base("BC_Bg.png")
    items = [(338, 422), (961, 493), (633, 189), (497, 122), (375, 184), (138, 235), (146, 173)]
    for i, p in enumerate(items, 1):
        place(c, "BC_Dust_%d.png" % i, p)
    place(c, "Round_Indication.png", items[3])
    # tool 1 held so its probe is on item 4; tool 2 over item 5; spray at home; towel at home
    f1 = (items[3][0] - 47, items[3][1] + 301)
    place(c, "BC_MainTool_1.png", f1, (0.3, 0.9))
    probe_box(c, (f1[0] + 47, f1[1] - 301))
    finger(c, f1)
    f2 = (items[4][0] + 10, items[4][1] + 250)
    place(c, "BC_MainTool_2.png", f2, (0.7, 0.9))
    finger(c, f2)
    f3 = (items[0][0] - 38, items[0][1] - 130)
    place(c, "BC_MainTool_3.png", f3, (0.5, 0.2), flip=True)
    probe_box(c, (f3[0] + 38, f3[1] + 130), 0.5)
    finger(c, f3)
    f4 = (items[1][0], items[1][1] - 40)
    place(c, "BC_MainTool_4.png", f4)
    probe_box(c, (f4[0], f4[1] + 40), 0.8)
    finger(c, f4)
    settings(c)
    return c


def garden():
    c = base("GV_Bg.png")
    litter = [(805, 119), (620, 203), (344, 133), (46, 142), (120, 306), (280, 206), (824, 242), (729, 348),
              (503, 286), (848, 328), (722, 295), (443, 353), (317, 279), (251, 363), (127, 220)]
    walls = [(477, 240, 1), (254, 285, 1), (869, 466, 2), (214, 458, 3), (409, 624, 4), (479, 276, 5), (762, 310, 6),
             (985, 358, 7)]
    for i in range(15):
        place(c, "GV_Dust_%d.png" % (i + 1), litter[i])
        if i < 8:
            x, y, n = walls[i]
            place(c, "GV_DustWall_%d.png" % n, (x, y))
    place(c, "KV_Dustbin.png", (895, 199))
    place(c, "GV_mainTool_1.png", (81, 493))
    f = (409, 624 - 25)
    place(c, "GV_mainTool_3.png", f)
    probe_box(c, (f[0], f[1] + 25))
    finger(c, f)
    f = (762, 310 + 175)
    place(c, "GV_mainTool_2.png", (f[0], f[1] - 100))
    probe_box(c, (f[0], f[1] - 175))
    finger(c, f)
    settings(c)
    return c


def bedroom():
    c = base("RC_Bg.png")
    place(c, "RC_Bed.png", (517, 328))
    place(c, "RC_Window.png", (868, 564))
    for k, p in enumerate([(328, 185), (787, 178), (566, 172)], 1):
        place(c, "Rc_waterOnFloor%d.png" % k, p)
    for k, p in enumerate([(387, 121), (771, 220), (620, 191), (126, 128), (98, 224), (321, 341), (690, 356),
                           (447, 254)], 1):
        place(c, "RC_MoveBleObject_%d.png" % k, p)
    for m, p in enumerate([(886, 597), (442, 488), (635, 648), (128, 413), (950, 340), (67, 645), (239, 602)], 1):
        place(c, "rc_windows_Durt%d.png" % m, p)
    place(c, "KV_Dustbin.png", (895, 199))
    f = (328, 185 + 175)
    place(c, "RC_mainTool_1.png", (f[0], f[1] - 100))
    probe_box(c, (f[0], f[1] - 175))
    finger(c, f)
    f = (886 + 40, 597 - 100)
    place(c, "RC_mainTool_2.png", (f[0], f[1] + 60))
    probe_box(c, (f[0] - 40, f[1] + 100))
    finger(c, f)
    place(c, "RC_mainTool_3.png", (163, 404))
    settings(c)
    return c


def kitchen():
    c = base("KV_Bg.png")
    for k, p in enumerate([(368, 421), (539, 416)], 1):
        im = img("KV_Ketli_%d.png" % k)
        black = Image.new("RGBA", im.size, (0, 0, 0, 255))
        black.putalpha(im.getchannel("A"))
        black = black.resize((round(im.width * .7), round(im.height * .7)))
        c.alpha_composite(black, (int(p[0] - black.width / 2), int(H - p[1] - black.height / 2)))
    for k, p in enumerate([(116, 127), (251, 133), (400, 132), (548, 128), (683, 125)], 1):
        place(c, "KV_DustbinObject_%d.png" % k, p)
        place(c, "Round_Indication.png", p)
    for k, p in enumerate([(132, 377), (48, 400), (225, 400), (118, 412)], 1):
        place(c, "KV_WaterClear_%d.png" % k, p, scale=0.5 if k == 4 else 1.0)
    spots = [(1, 1, 345, 380), (1, 1, 599, 376), (2, 1, 169, 502), (2, 1, 392, 501), (2, 1, 622, 503), (3, 1, 957, 466),
             (4, 1, 978, 304), (5, .5, 769, 233), (5, .5, 609, 239), (5, .5, 219, 239), (5, .5, 74, 236)]
    for n, sc, x, y in spots:
        place(c, "KV_DustBrush_%d.png" % n, (x, y), scale=sc)
    place(c, "Common_water_drop.png", (609, 239), scale=0.5)
    place(c, "Common_Pannel.png", (928, 380))
    place(c, "KV_Ketli_1.png", (927, 257), scale=0.7)
    place(c, "KV_Ketli_2.png", (931, 474), scale=0.7)
    place(c, "KV_Dustbin.png", (895, 199))
    f = (225 + 22, 400 - 140)
    place(c, "BC_MainTool_3.png", f, (0.3, 0.2))
    probe_box(c, (f[0] - 22, f[1] + 140))
    finger(c, f)
    f = (392, 501 - 50)
    place(c, "BC_MainTool_4.png", (f[0], f[1] + 20))
    probe_box(c, (f[0], f[1] + 50))
    finger(c, f)
    settings(c)
    return c


def toilet():
    c = base("TV_Bg.png")
    place(c, "TV_Durt_1.png", (495, 285))
    place(c, "TV_Durt_2.png", (497, 286), alpha=0.5)
    place(c, "Flush_1.png", (692, 568))
    for p in [(425, 358), (493, 377), (554, 363), (424, 308), (512, 312), (571, 307), (559, 258), (511, 214), (461, 231),
              (444, 266)][:5]:
        place(c, "shampoo_Bubbles.png", p)
    place(c, "Common_Pannel.png", (928, 380))
    place(c, "TV_mainTool_2.png", (985, 325), (0.9, 0.9))
    f = (497 + 90, 286 - 69)
    place(c, "tV_Use_1.png", f, (0.5, 0.2))
    probe_box(c, (f[0] - 90, f[1] + 69))
    finger(c, f)
    place(c, "common_indication_Arrow.png", (690, 640))
    place(c, "hand_indication_common.png", (800, 380), flip=True)
    settings(c)
    return c


def sink():
    c = base("SV_Bg.png")
    place(c, "SV_Tap_2.png", (522, 595))
    for i, p in enumerate([(684, 339), (520, 244), (631, 197), (331, 224), (409, 433), (715, 432), (508, 304)], 1):
        place(c, "SV_Dust_%d.png" % i, p)
    place(c, "SV_Dust_8.png", (517, 340), alpha=0.45)
    for p in [(325, 442), (632, 474), (320, 339), (737, 332), (501, 174)]:
        place(c, "shampoo_Bubbles.png", p, scale=1.5)
    f = (517 + 90, 340 - 69)
    place(c, "tV_Use_1.png", f, (0.5, 0.2))
    probe_box(c, (f[0] - 90, f[1] + 69))
    finger(c, f)
    place(c, "TV_mainTool_1.png", (104, 169), (0.5, 0.2))
    place(c, "hand_indication_common.png", (176, 260))
    place(c, "common_indication_Arrow.png", (483, 700))
    settings(c)
    return c


def menus():
    c = base("Main_Screen.png")
    place(c, "Ms_Title.png", (534, 591))
    place(c, "tbn_Play.png", (524, 324))
    place(c, "btn_Sound_On.png", (524, 143))
    return c


def level_select():
    c = base("ls_bg.png")
    place(c, "common_home.png", (65, 700))
    place(c, "ls_level_4.png", (512, 384))
    place(c, "ls_next.png", (913, 391))
    place(c, "ls_prev.png", (87, 386), alpha=150 / 255)
    return c


def loading():
    c = base("Splash_ScreenLevel.png")
    for i in (1, 2, 3):
        place(c, "Dot.png", (570 + 35 * i, 181))
    return c


def main(out):
    sheets = [menus(), level_select(), loading(), garden(), bedroom(), kitchen(), bathroom(), toilet(), sink()]
    cols, scale = 3, 0.42
    tw, th = int(1024 * scale), int(768 * scale)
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
