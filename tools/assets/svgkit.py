"""Small SVG drawing kit shared by every picture of the pack.

One outline colour, gradient shading derived from each fill colour, smooth
blobs for dirt and soft shapes. Everything is seeded, so the output is the
same on every run.
"""
import math
import random

OUTLINE = "#3d2b3d"
FONT = "Quicksand"


def clamp(v, lo=0, hi=255):
    return max(lo, min(hi, v))


def rgb(hexcol):
    h = hexcol.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % (clamp(int(round(r))), clamp(int(round(g))), clamp(int(round(b))))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*(ra[i] + (rb[i] - ra[i]) * t for i in range(3)))


def lighter(c, t=0.35):
    return mix(c, "#ffffff", t)


def darker(c, t=0.25):
    return mix(c, "#1a0f1a", t)


def f(v):
    """Compact number formatting for path data."""
    s = "%.1f" % v
    return s[:-2] if s.endswith(".0") else s


class Svg:
    """One SVG document of an exact pixel size; y grows downwards as in SVG."""

    def __init__(self, w, h, idp=""):
        self.w, self.h = w, h
        self.idp = idp
        self.defs = []
        self.body = []
        self._ids = {}

    def uid(self, prefix):
        n = self._ids.get(prefix, 0) + 1
        self._ids[prefix] = n
        return "%s%s%d" % (self.idp, prefix, n)

    def add(self, *items):
        self.body.extend(items)

    def shade(self, color, vertical=True, amount=0.28):
        """A soft top-light gradient for a fill colour."""
        key = ("shade", color, vertical, amount)
        if key in self._ids:
            return self._ids[key]
        gid = self.uid("g")
        x2, y2 = ("0", "1") if vertical else ("1", "0")
        self.defs.append(
            '<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s">'
            '<stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>'
            % (gid, x2, y2, lighter(color, amount * 0.8), color, darker(color, amount * 0.7)))
        ref = "url(#%s)" % gid
        self._ids[key] = ref
        return ref

    def radial(self, inner, outer, inner_op=1.0, outer_op=1.0):
        gid = self.uid("r")
        self.defs.append(
            '<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="%s" stop-opacity="%s"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="%s"/></radialGradient>'
            % (gid, inner, inner_op, outer, outer_op))
        return "url(#%s)" % gid

    def blur(self, std):
        key = ("blur", std)
        if key in self._ids:
            return self._ids[key]
        fid = self.uid("b")
        self.defs.append(
            '<filter id="%s" x="-30%%" y="-30%%" width="160%%" height="160%%">'
            '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, std))
        ref = "url(#%s)" % fid
        self._ids[key] = ref
        return ref

    def text(self):
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<defs>%s</defs>\n%s\n</svg>\n'
            % (self.w, self.h, self.w, self.h, "".join(self.defs), "\n".join(self.body)))


def style(fill, stroke=OUTLINE, sw=5, extra=""):
    s = 'fill="%s"' % fill
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw))
    return s + extra


def rect(x, y, w, h, fill, rx=0, stroke=OUTLINE, sw=5, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (
        f(x), f(y), f(w), f(h), f(rx), style(fill, stroke, sw, extra))


def circle(cx, cy, r, fill, stroke=OUTLINE, sw=5, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r), style(fill, stroke, sw, extra))


def ellipse(cx, cy, rx, ry, fill, stroke=OUTLINE, sw=5, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
        f(cx), f(cy), f(rx), f(ry), style(fill, stroke, sw, extra))


def path(d, fill, stroke=OUTLINE, sw=5, extra=""):
    return '<path d="%s" %s/>' % (d, style(fill, stroke, sw, extra))


def line(x1, y1, x2, y2, color=OUTLINE, sw=5, extra=""):
    return '<path d="M%s %sL%s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"%s/>' % (
        f(x1), f(y1), f(x2), f(y2), color, f(sw), extra)


def poly(points, fill, stroke=OUTLINE, sw=5, extra=""):
    d = "M" + "L".join("%s %s" % (f(x), f(y)) for x, y in points) + "Z"
    return path(d, fill, stroke, sw, extra)


def group(items, transform="", extra=""):
    t = ' transform="%s"' % transform if transform else ""
    return "<g%s%s>%s</g>" % (t, extra, "".join(items))


def highlight(cx, cy, rx, ry, op=0.5, rot=0):
    t = ' transform="rotate(%s %s %s)"' % (f(rot), f(cx), f(cy)) if rot else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="%s"%s/>' % (
        f(cx), f(cy), f(rx), f(ry), op, t)


def smooth_closed(points):
    """Closed Catmull-Rom curve through the points, as cubic Bezier path data."""
    n = len(points)
    d = "M%s %s" % (f(points[0][0]), f(points[0][1]))
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += "C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return d + "Z"


def blob_points(cx, cy, rx, ry, seed, n=10, jitter=0.25):
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + rnd.uniform(-jitter, jitter)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return pts


def blob(cx, cy, rx, ry, seed, fill, stroke=OUTLINE, sw=5, n=10, jitter=0.25, extra=""):
    return path(smooth_closed(blob_points(cx, cy, rx, ry, seed, n, jitter)), fill, stroke, sw, extra)


def dirt(svg, w, h, base, seed, speck=None, spread=1.0):
    """A blotchy stain filling the picture: soft transparent edges, darker
    specks, no outline (dirt is not an object)."""
    rnd = random.Random(seed)
    speck = speck or darker(base, 0.35)
    soft = svg.blur(max(2.5, min(w, h) / 22))
    out = []
    cx, cy = w / 2, h / 2
    mx, my = w * 0.36 * spread, h * 0.34 * spread
    out.append(blob(cx, cy, mx, my, seed, base, None, n=12, jitter=0.22,
                    extra=' opacity="0.78" filter="%s"' % soft))
    for i in range(5):
        bx = cx + rnd.uniform(-0.5, 0.5) * mx
        by = cy + rnd.uniform(-0.5, 0.5) * my
        r = rnd.uniform(0.28, 0.5) * min(mx, my)
        out.append(blob(bx, by, r * 1.2, r, seed * 7 + i, darker(base, 0.12), None, n=8, jitter=0.3,
                        extra=' opacity="0.55" filter="%s"' % soft))
    for i in range(9):
        bx = cx + rnd.uniform(-0.75, 0.75) * mx
        by = cy + rnd.uniform(-0.75, 0.75) * my
        r = rnd.uniform(2.5, 6.0) * min(w, h) / 90
        out.append(circle(bx, by, r, speck, None, extra=' opacity="0.7"'))
    # a few splash drops around the rim
    for i in range(4):
        a = rnd.uniform(0, 2 * math.pi)
        bx = cx + math.cos(a) * mx * 1.15
        by = cy + math.sin(a) * my * 1.15
        out.append(circle(bx, by, rnd.uniform(3, 6) * min(w, h) / 90, base, None,
                          extra=' opacity="0.7" filter="%s"' % svg.blur(1.2)))
    return out


def label(x, y, size, text, fill, anchor="middle", stroke=OUTLINE, sw=8, weight="bold"):
    """Text drawn twice: a thick outline under the fill, for legibility."""
    common = 'x="%s" y="%s" font-family="%s" font-weight="%s" font-size="%s" text-anchor="%s"' % (
        f(x), f(y), FONT, weight, f(size), anchor)
    return ('<text %s fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round">%s</text>'
            '<text %s fill="%s">%s</text>' % (common, stroke, f(sw), text, common, fill, text))


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def rounded_star(cx, cy, r_out, r_in, fill, n=5, sw=5, rot=-90, stroke=OUTLINE, extra=""):
    return poly(star_points(cx, cy, r_out, r_in, n, rot), fill, stroke, sw, extra)
