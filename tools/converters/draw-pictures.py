#!/usr/bin/env python3
"""Draw the programs' pictures and write them as XPM files.

    draw-pictures.py [--with-help-text] [--only NAME...] [--out DIR]

Every picture is drawn here by code with a small raster toolkit, so that a
change to a picture is a reviewable change to its drawing. The XPMs written
are the sources the build converts (tools/converters/picture.py). The one picture that
is not drawn is the Japanese help text: --with-help-text renders it once with
ImageMagick and the IPAGothic font; a normal run leaves help-ja.xpm alone.
"""

import argparse
import math
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


# ---------------------------------------------------------------- colours

def rgb(hexcode):
    return (int(hexcode[0:2], 16), int(hexcode[2:4], 16), int(hexcode[4:6], 16))


def mix(a, b, t):
    """The colour t of the way from a to b (t in 0..1)."""
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


BLACK = rgb("000000")
WHITE = rgb("FFFFFF")
SILVER = rgb("C0C0C0")      # the programs' panel colour
# The button face of today's Windows: the dialogs' pictures stand on it, so
# that they meet their panel without a visible box there (and nearly so under
# Wine's lighter face).
FACE = rgb("F0F0F0")
LIGHT = rgb("E0E0E0")
GREY = rgb("808080")
DARK = rgb("404040")
NAVY = rgb("000080")        # the installer menu's panel colour
BLUE = rgb("0000FF")
MIDBLUE = rgb("2050C0")
SKY = rgb("80C0FF")
TEAL = rgb("008080")
GREEN = rgb("008000")
LIME = rgb("00FF00")
RED = rgb("FF0000")
MAROON = rgb("800000")
YELLOW = rgb("FFFF00")
OLIVE = rgb("808000")
BROWN = rgb("804000")
FUCHSIA = rgb("FF00FF")

# The colour keyed out by the installer menu's round buttons; used in the
# glyphs for their background only.
GLYPH_KEY = FUCHSIA


# ----------------------------------------------------------------- shapes
# A shape answers whether a point (in pixel units, pixel x covering
# [x, x+1)) lies inside it, and gives a bounding box to limit the search.

class Shape:
    def __or__(self, other):
        return Union(self, other)

    def __sub__(self, other):
        return Difference(self, other)

    def __and__(self, other):
        return Intersection(self, other)


class Rect(Shape):
    def __init__(self, x0, y0, x1, y1):
        self.box = (x0, y0, x1, y1)

    def contains(self, x, y):
        x0, y0, x1, y1 = self.box
        return x0 <= x < x1 and y0 <= y < y1


class Ellipse(Shape):
    def __init__(self, cx, cy, rx, ry=None):
        ry = rx if ry is None else ry
        self.c, self.r = (cx, cy), (rx, ry)
        self.box = (cx - rx, cy - ry, cx + rx, cy + ry)

    def contains(self, x, y):
        dx = (x - self.c[0]) / self.r[0]
        dy = (y - self.c[1]) / self.r[1]
        return dx * dx + dy * dy < 1.0


class Polygon(Shape):
    def __init__(self, points):
        self.points = list(points)
        xs = [p[0] for p in self.points]
        ys = [p[1] for p in self.points]
        self.box = (min(xs), min(ys), max(xs), max(ys))

    def contains(self, x, y):
        inside = False
        pts = self.points
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y):
                if x < xi + (y - yi) * (xj - xi) / (yj - yi):
                    inside = not inside
            j = i
        return inside


def RoundRect(x0, y0, x1, y1, r):
    """A rectangle with corners rounded by radius r."""
    return (Rect(x0 + r, y0, x1 - r, y1) | Rect(x0, y0 + r, x1, y1 - r)
            | Ellipse(x0 + r, y0 + r, r) | Ellipse(x1 - r, y0 + r, r)
            | Ellipse(x0 + r, y1 - r, r) | Ellipse(x1 - r, y1 - r, r))


def Stroke(x0, y0, x1, y1, width):
    """A straight band of the given width from one point to another."""
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    return Polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny),
                    (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])


def Polyline(points, width):
    shape = None
    for a, b in zip(points, points[1:]):
        part = Stroke(a[0], a[1], b[0], b[1], width) | Ellipse(b[0], b[1], width / 2)
        shape = part if shape is None else shape | part
    return shape | Ellipse(points[0][0], points[0][1], width / 2)


class Union(Shape):
    def __init__(self, *parts):
        self.parts = parts
        boxes = [p.box for p in parts]
        self.box = (min(b[0] for b in boxes), min(b[1] for b in boxes),
                    max(b[2] for b in boxes), max(b[3] for b in boxes))

    def contains(self, x, y):
        return any(p.contains(x, y) for p in self.parts)


class Difference(Shape):
    def __init__(self, a, b):
        self.a, self.b, self.box = a, b, a.box

    def contains(self, x, y):
        return self.a.contains(x, y) and not self.b.contains(x, y)


class Intersection(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b
        self.box = (max(a.box[0], b.box[0]), max(a.box[1], b.box[1]),
                    min(a.box[2], b.box[2]), min(a.box[3], b.box[3]))

    def contains(self, x, y):
        return self.a.contains(x, y) and self.b.contains(x, y)


class Transformed(Shape):
    """A shape moved, scaled and slanted: the point (x, y) of the result is
    the point ((x - dx) / s + k * (y - dy) / s, (y - dy) / s) of the
    original, so k > 0 leans the shape to the right."""

    def __init__(self, shape, dx=0.0, dy=0.0, s=1.0, k=0.0, ky=0.0):
        self.shape, self.t = shape, (dx, dy, s, k, ky)
        x0, y0, x1, y1 = shape.box
        xs = [dx + s * x - k * s * (y - ky) for x in (x0, x1) for y in (y0, y1)]
        self.box = (min(xs), dy + s * y0, max(xs), dy + s * y1)

    def contains(self, x, y):
        dx, dy, s, k, ky = self.t
        v = (y - dy) / s
        u = (x - dx) / s + k * (v - ky)
        return self.shape.contains(u, v)


# ----------------------------------------------------------------- canvas

class Canvas:
    """A picture of width x height pixels; a pixel is an (r, g, b) tuple or
    None (transparent, icons only)."""

    def __init__(self, width, height, background):
        self.width, self.height = width, height
        self.px = [[background] * width for _ in range(height)]

    def get(self, x, y):
        return self.px[y][x]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = colour

    def _area(self, box):
        x0, y0, x1, y1 = box
        return (range(max(0, int(math.floor(y0))), min(self.height, int(math.ceil(y1)) + 1)),
                range(max(0, int(math.floor(x0))), min(self.width, int(math.ceil(x1)) + 1)))

    def fill(self, shape, colour):
        """Paint the pixels whose centres lie in the shape. colour may be a
        function of (x, y) for shading."""
        paint = colour if callable(colour) else (lambda x, y: colour)
        rows, cols = self._area(shape.box)
        for y in rows:
            for x in cols:
                if shape.contains(x + 0.5, y + 0.5):
                    self.px[y][x] = paint(x, y)

    def fill_smooth(self, shape, colour, samples=4, levels=0):
        """Paint the shape with smoothed edges, blending by coverage. levels > 1
        rounds the coverage to that many steps, so that a 16-colour picture
        spends only levels - 2 colours on each edge."""
        rows, cols = self._area(shape.box)
        n = samples * samples
        for y in rows:
            for x in cols:
                hits = sum(shape.contains(x + (i + 0.5) / samples, y + (j + 0.5) / samples)
                           for i in range(samples) for j in range(samples))
                t = hits / n
                if levels > 1:
                    t = round(t * (levels - 1)) / (levels - 1)
                if t > 0:
                    self.px[y][x] = mix(self.px[y][x], colour, t)

    # Integer helpers: corners inclusive, as a pixel artist counts them.
    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.height, y1 + 1)):
            for x in range(max(0, x0), min(self.width, x1 + 1)):
                self.px[y][x] = colour

    def frame(self, x0, y0, x1, y1, colour):
        self.hline(x0, x1, y0, colour)
        self.hline(x0, x1, y1, colour)
        self.vline(x0, y0, y1, colour)
        self.vline(x1, y0, y1, colour)

    def hline(self, x0, x1, y, colour):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            self.set(x, y, colour)

    def vline(self, x, y0, y1, colour):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            self.set(x, y, colour)

    def line(self, x0, y0, x1, y1, colour, dash=0):
        """A one-pixel line (Bresenham); dash > 0 draws dash pixels on, dash off."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err, step = dx + dy, 0
        while True:
            if not dash or (step // dash) % 2 == 0:
                self.set(x0, y0, colour)
            step += 1
            if (x0, y0) == (x1, y1):
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def bevel(self, x0, y0, x1, y1, light, dark):
        """Light top and left edges, dark bottom and right: a raised look
        (swap the colours for a sunken one)."""
        self.hline(x0, x1, y0, light)
        self.vline(x0, y0, y1, light)
        self.hline(x0, x1, y1, dark)
        self.vline(x1, y0, y1, dark)

    def fill_outlined(self, shape, colour, edge=BLACK):
        """Fill a shape and draw a one-pixel edge just outside it."""
        inside = set()
        rows, cols = self._area(shape.box)
        for y in rows:
            for x in cols:
                if shape.contains(x + 0.5, y + 0.5):
                    inside.add((x, y))
        for x, y in inside:
            self.px[y][x] = colour
            for ax, ay in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                if (ax, ay) not in inside:
                    self.set(ax, ay, edge)

    def text(self, x, y, string, colour, font, spacing=1, scale=1):
        """Pixel text with its top-left corner at (x, y)."""
        for ch in string:
            glyph = font[ch]
            for gy, bits in enumerate(glyph):
                for gx, bit in enumerate(bits):
                    if bit == "#":
                        self.rect(x + gx * scale, y + gy * scale, x + gx * scale + scale - 1,
                                  y + gy * scale + scale - 1, colour)
            x += (len(glyph[0]) + spacing) * scale

    def colours(self):
        return {c for row in self.px for c in row}


def text_width(string, font, spacing=1, scale=1):
    return (sum(len(font[ch][0]) + spacing for ch in string) - spacing) * scale


# Pixel fonts, with only the letters the pictures use.
FONT_SMALL = {
    "V": ["#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
    "r": ["....", "....", "#.##", "##..", "#...", "#...", "#..."],
}

FONT_BOLD = {
    "C": [".#####.", "##...##", "##.....", "##.....", "##.....", "##.....", "##.....",
          "##...##", ".#####."],
    "D": ["######.", "##...##", "##...##", "##...##", "##...##", "##...##", "##...##",
          "##...##", "######."],
    "R": ["######.", "##...##", "##...##", "##...##", "######.", "##.##..", "##..##.",
          "##...##", "##...##"],
    "O": [".#####.", "##...##", "##...##", "##...##", "##...##", "##...##", "##...##",
          "##...##", ".#####."],
    "M": ["##...##", "###.###", "#######", "##.#.##", "##...##", "##...##", "##...##",
          "##...##", "##...##"],
    "-": ["....", "....", "....", "....", "####", "....", "....", "....", "...."],
    "?": [".#####.", "##...##", ".....##", "....##.", "...##..", "...##..", ".......",
          "...##..", "...##.."],
}


# ------------------------------------------------------------- components
# Pieces that several pictures share, so that a floppy is the same floppy
# wherever it appears.

FLOPPY_BLUE = {"body": MIDBLUE, "edge": BLACK, "shine": SKY, "shutter": SILVER,
               "shutter_shine": WHITE, "slot": DARK, "label": WHITE, "lines": GREY}


def floppy(c, x, y, s, col=FLOPPY_BLUE, label_lines=0, written=False, protect_open=None):
    """A 3.5-inch floppy disk, front side, s x s pixels from (x, y): shutter
    at the top, label below, corner cut at the top right. protect_open is
    the colour seen through an open write-protect window (None: closed)."""
    r = lambda f: int(round(f * s))
    x1, y1 = x + s - 1, y + s - 1
    cut = max(2, r(0.09))
    body = Polygon([(x, y), (x1 + 1 - cut, y), (x1 + 1, y + cut), (x1 + 1, y1 + 1), (x, y1 + 1)])
    c.fill(body, col["body"])
    # Outline and a thin highlight inside the top and left edges.
    c.hline(x, x1 - cut, y, col["edge"])
    c.line(x1 - cut, y, x1, y + cut, col["edge"])
    c.vline(x1, y + cut, y1, col["edge"])
    c.hline(x, x1, y1, col["edge"])
    c.vline(x, y, y1, col["edge"])
    if s >= 20:
        c.hline(x + 1, x1 - cut - 1, y + 1, col["shine"])
        c.vline(x + 1, y + 1, y1 - 1, col["shine"])
    # Metal shutter with its window.
    sx0, sx1, sy1 = x + r(0.25), x + r(0.72), y + r(0.36)
    c.rect(sx0, y, sx1, sy1, col["shutter"])
    c.frame(sx0, y, sx1, sy1, col["edge"])
    if s >= 20:
        c.vline(sx0 + 1, y + 1, sy1 - 1, col["shutter_shine"])
    wx0, wx1 = x + r(0.52), x + r(0.63)
    c.rect(wx0, y + r(0.07), wx1, sy1 - r(0.07), col["slot"])
    # Label.
    lx0, lx1, ly0 = x + r(0.13), x1 - r(0.13), y + r(0.47)
    c.rect(lx0, ly0, lx1, y1, col["label"])
    c.frame(lx0, ly0, lx1, y1, col["edge"])
    if label_lines:
        step = max(2, (y1 - ly0 - 2) // (label_lines + 1))
        for i in range(label_lines):
            ly = ly0 + step * (i + 1)
            c.hline(lx0 + 3, lx1 - 3 - (i % 2) * r(0.1), ly, col["lines"])
    if written:
        # Scribbled handwriting: the disk holds someone's data.
        step = max(2, (y1 - ly0 - 2) // 4)
        for i in range(3):
            ly = ly0 + step * (i + 1)
            ex = lx1 - 3 - (i * 5) % 9
            for px in range(lx0 + 3, ex):
                c.set(px, ly - (1 if (px // 2) % 3 == 0 else 0), col["lines"])
    # Write-protect window, bottom left: the slider closes it.
    hs = max(1, r(0.08))
    if protect_open is None:
        c.rect(x + 2, y1 - 2 - hs, x + 1 + hs, y1 - 2, col["slot"])
    else:
        c.rect(x + 2, y1 - 2 - hs, x + 1 + hs, y1 - 2, protect_open)
        c.frame(x + 1, y1 - 3 - hs, x + 2 + hs, y1 - 1, col["edge"])
        c.rect(x + 2, y1 - 4 - 2 * hs, x + 1 + hs, y1 - 4 - hs, col["slot"])


def drive_front(c, x0, y0, x1, y1):
    """The front of a 3.5-inch drive, idle: bezel, slot, eject button, light."""
    c.rect(x0, y0, x1, y1, SILVER)
    c.bevel(x0, y0, x1, y1, WHITE, GREY)
    c.frame(x0 - 1, y0 - 1, x1 + 1, y1 + 1, BLACK)
    h = y1 - y0
    sy = y0 + h // 3
    c.rect(x0 + 4, sy, x1 - 4, sy + 2, BLACK)
    c.hline(x0 + 4, x1 - 4, sy + 3, WHITE)
    c.hline(x0 + 5, x1 - 5, sy + 1, DARK)
    by = y1 - max(3, h // 4)
    c.rect(x1 - 12, by, x1 - 5, y1 - 2, LIGHT)
    c.frame(x1 - 12, by, x1 - 5, y1 - 2, GREY)
    c.rect(x0 + 5, by + 1, x0 + 8, by + 2, DARK)


def arrow(cx, y_from, y_to, width):
    """A vertical block arrow from y_from to y_to (pointing to y_to)."""
    d = 1 if y_to > y_from else -1
    head = width
    shaft = Rect(cx - width / 4, min(y_from, y_to - d * head), cx + width / 4,
                 max(y_from, y_to - d * head))
    tip = Polygon([(cx - width / 2 - 1, y_to - d * head), (cx + width / 2 + 1, y_to - d * head),
                   (cx, y_to)])
    return shaft | tip


def check_mark(c, x, y, s, colour=GREEN):
    """A bold tick in a box of s pixels from (x, y)."""
    w = s * 0.22
    shape = Polyline([(x + s * 0.12, y + s * 0.55), (x + s * 0.4, y + s * 0.82),
                      (x + s * 0.9, y + s * 0.18)], w)
    c.fill_outlined(shape, colour)


def warning_sign(c, cx, y0, s):
    """A yellow warning triangle with an exclamation mark, s pixels wide."""
    h = s * 0.88
    tri = Polygon([(cx, y0), (cx + s / 2, y0 + h), (cx - s / 2, y0 + h)])
    c.fill_outlined(tri, YELLOW)
    c.fill(Rect(cx - 1, y0 + h * 0.3, cx + 1, y0 + h * 0.68), BLACK)
    c.fill(Rect(cx - 1, y0 + h * 0.76, cx + 1, y0 + h * 0.88), BLACK)


def padlock(c, x, y, s):
    """A closed padlock in a box of s pixels from (x, y)."""
    X = lambda f: x + f * s
    Y = lambda f: y + f * s
    arch = ((Ellipse(X(0.5), Y(0.38), s * 0.32, s * 0.34) - Ellipse(X(0.5), Y(0.38), s * 0.18, s * 0.2))
            & Rect(X(0), Y(0), X(1), Y(0.5)))
    legs = Rect(X(0.18), Y(0.36), X(0.32), Y(0.55)) | Rect(X(0.68), Y(0.36), X(0.82), Y(0.55))
    c.fill_outlined(arch | legs, SILVER)
    body = RoundRect(X(0.08), Y(0.48), X(0.92), Y(1), s * 0.08)
    c.fill_outlined(body, YELLOW)
    c.fill(Rect(X(0.08), Y(0.82), X(0.92), Y(0.95)) & body, OLIVE)
    keyhole = Ellipse(X(0.5), Y(0.66), s * 0.08) | Rect(X(0.46), Y(0.66), X(0.54), Y(0.84))
    c.fill(keyhole, BLACK)


def cd_disc(c, cx, cy, r, rim=GREY, sheen=-0.9, body=SILVER, hub=LIGHT):
    """A compact disc, data side: the light catches it along one diameter
    (at angle sheen, in radians) with a rainbow at the edges of the shine."""
    hole = c.get(int(cx), int(cy))
    c.fill_outlined(Ellipse(cx, cy, r), body, rim)
    # From the middle of the shine outwards, each side its own tint.
    steps = [WHITE, LIGHT, rgb("C0E0FF"), rgb("E0C0FF")]
    steps_other = [WHITE, LIGHT, rgb("FFFFC0"), rgb("C0FFE0")]
    width = 0.42
    data = Ellipse(cx, cy, r - 1) - Ellipse(cx, cy, r * 0.42)
    def paint(x, y):
        a = math.atan2(y + 0.5 - cy, x + 0.5 - cx) - sheen
        a = (a + math.pi / 2) % math.pi - math.pi / 2     # both ends of the diameter
        i = int(abs(a) / width * len(steps))
        if i >= len(steps):
            return body
        return (steps if a >= 0 else steps_other)[i]
    c.fill(data, paint)
    c.fill(Ellipse(cx, cy, r * 0.38), hub)
    c.fill(Ellipse(cx, cy, r * 0.38) - Ellipse(cx, cy, r * 0.38 - 1), GREY)
    c.fill(Ellipse(cx, cy, r * 0.15), hole)
    c.fill(Ellipse(cx, cy, r * 0.15 + 1) - Ellipse(cx, cy, r * 0.15), GREY)


def printer(c, x, y, w, h, paper=True):
    """A desktop printer in a box of w x h pixels from (x, y), seen from
    slightly above: paper in the rear feeder, a sheet coming out in front."""
    X = lambda f: x + f * w
    Y = lambda f: y + f * h
    if paper:
        c.fill_outlined(Polygon([(X(0.24), Y(0.0)), (X(0.76), Y(0.0)), (X(0.8), Y(0.36)),
                             (X(0.2), Y(0.36))]), WHITE, DARK)
        for f in (0.1, 0.18, 0.26):
            c.fill(Rect(X(0.32), Y(f), X(0.68), Y(f) + 1), LIGHT)
    top = Polygon([(X(0.12), Y(0.3)), (X(0.88), Y(0.3)), (X(1.0), Y(0.52)), (X(0.0), Y(0.52))])
    c.fill_outlined(top, LIGHT, DARK)
    c.fill(Rect(X(0.2), Y(0.38), X(0.8), Y(0.44)), GREY)
    front = Rect(X(0.0), Y(0.52), X(1.0), Y(0.9))
    c.fill_outlined(front, SILVER, DARK)
    c.fill(Rect(X(0.0), Y(0.86), X(1.0), Y(0.9)), GREY)
    c.fill(Rect(X(0.04), Y(0.9), X(0.12), Y(0.96)) | Rect(X(0.88), Y(0.9), X(0.96), Y(0.96)), DARK)
    # Output slot, the sheet coming out and the control panel.
    c.fill(Rect(X(0.14), Y(0.62), X(0.86), Y(0.66)), DARK)
    if paper:
        c.fill_outlined(Polygon([(X(0.18), Y(0.64)), (X(0.82), Y(0.64)), (X(0.86), Y(0.8)),
                             (X(0.14), Y(0.8))]), WHITE, DARK)
    c.fill(Rect(X(0.72), Y(0.55), X(0.77), Y(0.59)), LIME)


# --------------------------------------------------------------- pictures
# Each function returns (canvas, largest number of colours allowed).

def logo():
    """The maker's word mark in its own white box, so that it reads on the
    utility's grey panel and on the installer menu's navy one alike."""
    c = Canvas(85, 24, NAVY)
    c.rect(1, 1, 83, 22, WHITE)
    # Bold letters 14 pixels high, drawn upright and then slanted.
    K = (Rect(0, 0, 3.6, 14) | Polygon([(3.0, 7.8), (7.6, 0), (11.6, 0), (5.4, 9.6)])
         | Polygon([(5.0, 5.9), (7.8, 4.6), (11.8, 14), (8.0, 14)]))
    A = (Polygon([(4.0, 0), (7.6, 0), (11.6, 14), (7.9, 14), (5.8, 5.6), (3.7, 14), (0, 14)])
         | Rect(2.8, 8.8, 8.8, 11.0))
    V = Polygon([(0, 0), (3.7, 0), (5.8, 8.6), (7.9, 0), (11.6, 0), (7.6, 14), (4.0, 14)])
    R = (Rect(0, 0, 3.6, 14) | (RoundRect(0, 0, 11, 8.6, 3.6) - RoundRect(3.6, 2.8, 7.4, 5.8, 1.2))
         | Polygon([(5.0, 7.4), (8.8, 7.4), (12.0, 14), (8.2, 14)]))
    O = Ellipse(6, 7, 6, 7) - Ellipse(6, 7, 2.4, 4.0)
    # Each letter with its width and the gap after it, kerned by eye.
    word = ((K, 11.8, 0.6), (A, 11.6, -1.0), (V, 11.6, 1.8), (R, 12.0, 1.6), (O, 12.0, 0))
    slant = 0.2
    total = sum(w + gap for _, w, gap in word) + slant * 14
    x = (85 - total) / 2
    for letter, width, gap in word:
        c.fill_smooth(Transformed(letter, dx=x, dy=3.0, k=slant, ky=14), NAVY)
        x += width + gap
    # A red swash under the letters, thin at the left, full at the right.
    swash = Polygon([(6, 20.4), (79, 18.0), (78, 20.6), (5, 21.2)])
    c.fill_smooth(swash, RED, samples=8)
    return c, 256


def installer_icon():
    """A driver CD with a small printer in front of it."""
    c = Canvas(32, 32, None)
    cd_disc(c, 13.5, 13.5, 13.0, rim=BLACK, sheen=-2.2, body=LIGHT, hub=SILVER)
    printer(c, 13, 17, 19, 14)
    return c, 16


def flopkit_icon():
    """A floppy disk with a small printer in front of it."""
    c = Canvas(32, 32, None)
    floppy(c, 1, 1, 24)
    printer(c, 13, 17, 19, 14)
    return c, 16


def select_icon():
    """A printer with a pointer choosing it."""
    c = Canvas(32, 32, None)
    printer(c, 1, 4, 26, 22)
    pointer = Polygon([(18, 14), (18, 29), (21.5, 25.5), (24, 31), (26.5, 30), (24, 24.5),
                       (29, 24.5)])
    c.fill_outlined(pointer, WHITE)
    return c, 16


def help_icon():
    """A question mark in a speech balloon."""
    c = Canvas(32, 32, None)
    balloon = RoundRect(1, 2, 31, 24, 8) | Polygon([(8, 20), (16, 20), (7, 30)])
    c.fill_outlined(balloon, WHITE)
    # The hook is a ring open at the lower left, joined to the stem.
    hook = Ellipse(16, 9, 5.5, 5) - Ellipse(16, 9, 2.5, 2.2) - Rect(9, 9, 16, 16)
    joint = Rect(16, 11.5, 18.5, 13) & Ellipse(16, 9, 5.5, 5)
    c.fill(hook | joint | Rect(14, 11.5, 18, 16) | Ellipse(16, 19, 2.1), BLUE)
    return c, 16


STATE_BG = WHITE


def pc(c, x, y, floppy_lit=False):
    """A desktop PC, 76 x 92 from (x, y): monitor, case with drives, keyboard."""
    # Monitor.
    c.rect(x + 8, y, x + 67, y + 47, SILVER)
    c.bevel(x + 8, y, x + 67, y + 47, WHITE, GREY)
    c.frame(x + 7, y - 1, x + 68, y + 48, BLACK)
    c.rect(x + 13, y + 5, x + 62, y + 40, TEAL)
    c.bevel(x + 12, y + 4, x + 63, y + 41, GREY, WHITE)
    c.rect(x + 19, y + 10, x + 46, y + 26, WHITE)
    c.rect(x + 19, y + 10, x + 46, y + 12, NAVY)
    c.rect(x + 22, y + 16, x + 40, y + 16, GREY)
    c.rect(x + 22, y + 19, x + 36, y + 19, GREY)
    c.rect(x + 22, y + 22, x + 42, y + 22, GREY)
    c.rect(x + 60, y + 43, x + 62, y + 44, LIME)
    # Stand.
    c.rect(x + 26, y + 49, x + 49, y + 52, GREY)
    c.frame(x + 25, y + 48, x + 50, y + 53, BLACK)
    # Case.
    cy = y + 54
    c.rect(x + 1, cy, x + 74, cy + 20, SILVER)
    c.bevel(x + 1, cy, x + 74, cy + 20, WHITE, GREY)
    c.frame(x, cy - 1, x + 75, cy + 21, BLACK)
    # CD-ROM bay on the left, floppy drive on the right, power button.
    c.rect(x + 5, cy + 4, x + 33, cy + 11, LIGHT)
    c.frame(x + 5, cy + 4, x + 33, cy + 11, GREY)
    c.hline(x + 7, x + 31, cy + 7, GREY)
    c.rect(x + 29, cy + 9, x + 31, cy + 10, DARK)
    fx0, fx1, fy0, fy1 = x + 40, x + 66, cy + 4, cy + 11
    if floppy_lit:
        c.rect(fx0 - 3, fy0 - 3, fx1 + 3, fy1 + 3, YELLOW)
        c.frame(fx0 - 3, fy0 - 3, fx1 + 3, fy1 + 3, RED)
    c.rect(fx0, fy0, fx1, fy1, LIGHT)
    c.frame(fx0, fy0, fx1, fy1, GREY)
    c.rect(fx0 + 3, fy0 + 2, fx1 - 3, fy0 + 3, BLACK)
    c.rect(fx1 - 6, fy1 - 2, fx1 - 2, fy1 - 1, GREY)
    c.rect(fx0 + 2, fy1 - 1, fx0 + 4, fy1 - 1, GREEN if floppy_lit else DARK)
    c.rect(x + 8, cy + 15, x + 10, cy + 16, LIME)
    c.rect(x + 64, cy + 15, x + 70, cy + 17, GREY)
    # Keyboard.
    ky = y + 78
    kb = Polygon([(x + 8, ky), (x + 68, ky), (x + 74, ky + 13), (x + 2, ky + 13)])
    c.fill_outlined(kb, SILVER)
    for row in range(3):
        yy = ky + 3 + row * 3
        inset = 8 - row * 2
        for kx in range(x + 2 + inset, x + 74 - inset, 4):
            c.rect(kx, yy, kx + 2, yy + 1, WHITE)
            c.set(kx + 2, yy + 1, GREY)


def state_req():
    """Choose the destination drive: a PC with its floppy drive marked."""
    c = Canvas(80, 100, STATE_BG)
    pc(c, 2, 3, floppy_lit=True)
    return c, 16


def state_fd():
    """Insert the disk: a floppy above the drive, an arrow into the slot."""
    c = Canvas(80, 100, STATE_BG)
    drive_front(c, 4, 74, 75, 94)
    floppy(c, 18, 4, 44, label_lines=3)
    c.fill_outlined(arrow(40, 50, 78, 14), GREEN)
    return c, 16


def state_cd():
    """Copying: from the CD, an arrow, onto the floppy."""
    c = Canvas(80, 100, STATE_BG)
    cd_disc(c, 40, 22, 20)
    c.fill_outlined(arrow(40, 43, 59, 12), GREEN)
    floppy(c, 22, 61, 36, label_lines=2)
    return c, 16


def state_cng():
    """Disk done: the floppy comes out of the drive, ticked."""
    c = Canvas(80, 100, STATE_BG)
    drive_front(c, 4, 74, 75, 94)
    c.fill_outlined(arrow(40, 74, 52, 14), GREEN)
    floppy(c, 18, 4, 44, label_lines=3)
    check_mark(c, 40, 22, 34)
    return c, 16


def state_fdin():
    """No disk in the drive: the empty drive, a ghost of the missing disk
    and a red question mark."""
    c = Canvas(80, 100, STATE_BG)
    drive_front(c, 4, 74, 75, 94)
    x0, y0, s = 18, 14, 44
    cut = 4
    pts = [(x0, y0), (x0 + s - 1 - cut, y0), (x0 + s - 1, y0 + cut), (x0 + s - 1, y0 + s - 1),
           (x0, y0 + s - 1), (x0, y0)]
    for a, b in zip(pts, pts[1:]):
        c.line(a[0], a[1], b[0], b[1], GREY, dash=3)
    qx = 40 - text_width("?", FONT_BOLD, scale=3) // 2
    c.text(qx + 1, 23, "?", MAROON, FONT_BOLD, scale=3)
    c.text(qx, 22, "?", RED, FONT_BOLD, scale=3)
    return c, 16


def state_fdwritep():
    """Write-protected: the floppy with its protect window open and a lock."""
    c = Canvas(80, 100, STATE_BG)
    floppy(c, 6, 10, 62, label_lines=3, protect_open=STATE_BG)
    # The open write-protect window, ringed.
    ring = Ellipse(11.5, 64.5, 8.5) - Ellipse(11.5, 64.5, 6.5)
    c.fill(ring, RED)
    padlock(c, 44, 56, 32)
    return c, 16


def state_fdover():
    """Disk holds data or has another capacity: a used floppy with a
    warning sign."""
    c = Canvas(80, 100, STATE_BG)
    floppy(c, 6, 10, 62, written=True)
    warning_sign(c, 56, 56, 36)
    return c, 16


DISK_NORMAL = FLOPPY_BLUE
DISK_GREY = {"body": GREY, "edge": DARK, "shine": SILVER, "shutter": LIGHT,
             "shutter_shine": WHITE, "slot": DARK, "label": LIGHT, "lines": SILVER}


def disk_icon(col):
    c = Canvas(15, 15, SILVER)
    floppy(c, 1, 1, 13, col)
    return c, 16


def disk():
    """One disk of the set: the current one."""
    return disk_icon(DISK_NORMAL)


def disk_grey():
    """One disk of the set: not the current one."""
    return disk_icon(DISK_GREY)


def printer_picture():
    """The printer of the printer choice dialog."""
    c = Canvas(63, 61, FACE)
    printer(c, 2, 3, 59, 55)
    return c, 16


def floppy_picture():
    """The floppy of the help dialog's corner."""
    c = Canvas(32, 32, FACE)
    floppy(c, 1, 1, 30, label_lines=2)
    return c, 16


def glyph(draw):
    """A button glyph: drawn on nothing, then given the key colour as its
    background, which must therefore be missing from the drawing and be the
    colour of the bottom-left pixel."""
    c = Canvas(33, 33, None)
    draw(c)
    if GLYPH_KEY in c.colours():
        sys.exit("draw-pictures.py: a glyph uses its key colour")
    for row in c.px:
        row[:] = [GLYPH_KEY if p is None else p for p in row]
    if c.px[32][0] != GLYPH_KEY:
        sys.exit("draw-pictures.py: a glyph covers its bottom-left pixel")
    return c, 16


def glyph_install():
    """Install the driver: a printer with a green arrow down into it."""
    def draw(c):
        printer(c, 1, 11, 31, 21, paper=False)
        c.fill_outlined(arrow(16.5, 1, 20, 12), LIME)
    return glyph(draw)


def glyph_disk():
    """Make driver disks: a floppy."""
    return glyph(lambda c: floppy(c, 3, 3, 27, label_lines=2))


def glyph_quit():
    """Quit: an open exit door with an arrow going out."""
    def draw(c):
        c.rect(6, 3, 22, 30, DARK)
        c.frame(5, 2, 23, 31, BLACK)
        c.rect(7, 4, 21, 29, BLACK)
        door = Polygon([(7, 4), (16, 7), (16, 32), (7, 30)])
        c.fill_outlined(door, BROWN)
        c.fill(Rect(13, 17, 15, 19), YELLOW)
        shaft = Rect(15, 15, 25, 20)
        head = Polygon([(24, 11), (32, 17.5), (24, 24)])
        c.fill_outlined(shaft | head, LIME)
    return glyph(draw)


def halo():
    """A soft glow around the 41 x 41 button at (8, 8) on navy; the window
    shows the top-left 57 x 57 of it. The glow follows a rounded square, so
    that it hugs a square button and a round one alike."""
    c = Canvas(63, 62, NAVY)
    centre, half, corner = 28.5, 20.5, 10.0
    glow = rgb("C0F0FF")
    for y in range(57):
        for x in range(57):
            qx = abs(x + 0.5 - centre) - (half - corner)
            qy = abs(y + 0.5 - centre) - (half - corner)
            d = math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - corner
            # Brightest on the button's edge, fading out over 8 pixels and
            # a little way in under the button.
            t = max(0.0, 1 - d / 8.0) ** 1.6 if d >= 0 else 1 + d / 6.0
            if t > 0:
                c.px[y][x] = mix(NAVY, glow, round(min(t, 1.0) * 32) / 32)
    return c, 256


def separator():
    """A thin rule fading out to the navy at both ends, a diamond in the
    middle."""
    c = Canvas(82, 12, NAVY)
    ramp = [rgb("1830A0"), rgb("3060C0"), rgb("5090E0"), rgb("80C0F0"), SILVER, WHITE]
    for x in range(82):
        t = 1.0 - abs(x + 0.5 - 41) / 41
        c.set(x, 6, ramp[min(len(ramp) - 1, int(t * len(ramp)))])
        if t > 0.5:
            c.set(x, 5, ramp[min(len(ramp) - 1, int((t - 0.5) * 2 * 3))])
    diamond = Polygon([(41, 1), (46, 6), (41, 11), (36, 6)])
    c.fill(diamond, ramp[3])
    c.fill(Polygon([(41, 3), (44, 6), (41, 9), (38, 6)]), WHITE)
    return c, 16


def info(open_):
    c = Canvas(28, 20, NAVY)
    c.fill_smooth(Ellipse(9.5, 10, 8.5), WHITE, levels=4)
    c.fill_smooth(Ellipse(9.5, 5.2, 1.7), NAVY, levels=4)
    c.fill(Rect(8, 8, 11, 15) | Rect(7, 8, 8, 9) | Rect(7, 14, 12, 16), NAVY)
    if open_:
        tri = Polygon([(18.5, 13.5), (27.5, 13.5), (23, 6.5)])
    else:
        tri = Polygon([(18.5, 6.5), (27.5, 6.5), (23, 13.5)])
    c.fill_smooth(tri, WHITE, levels=4)
    return c, 16


def info_on():
    """The info area is shown: click to close it (arrow up)."""
    return info(True)


def info_off():
    """The info area is closed: click to open it (arrow down)."""
    return info(False)


def version_tag():
    """A small "Ver" tag beside the version label."""
    c = Canvas(39, 13, NAVY)
    c.fill_smooth(Polygon([(1, 6.5), (7, 0.5), (38, 0.5), (38, 12.5), (7, 12.5)]),
                  SILVER, levels=3)
    c.hline(7, 37, 0, WHITE)
    c.hline(7, 37, 12, GREY)
    c.vline(38, 1, 11, GREY)
    c.fill(Ellipse(6.5, 6.5, 1.6), NAVY)
    c.text(14, 3, "Ver", NAVY, FONT_SMALL)
    return c, 16


def source():
    """The driver CD, with its name below."""
    c = Canvas(97, 121, NAVY)
    cd_disc(c, 48.5, 48.5, 46, rim=WHITE)
    word = "CD-ROM"
    w = text_width(word, FONT_BOLD, spacing=2)
    c.text((97 - w) // 2, 104, word, WHITE, FONT_BOLD, spacing=2)
    return c, 16


PICTURES = {
    "common": [("logo", logo), ("installer", installer_icon)],
    "flopkit": [("flopkit", flopkit_icon), ("select", select_icon), ("help", help_icon),
                ("state-req", state_req), ("state-fd", state_fd), ("state-cd", state_cd),
                ("state-cng", state_cng), ("state-fdin", state_fdin),
                ("state-fdwritep", state_fdwritep), ("state-fdover", state_fdover),
                ("disk", disk), ("disk-grey", disk_grey), ("printer", printer_picture),
                ("floppy", floppy_picture)],
    "kvsetup": [("glyph-install", glyph_install), ("glyph-disk", glyph_disk),
                ("glyph-quit", glyph_quit), ("halo", halo), ("separator", separator),
                ("info-on", info_on), ("info-off", info_off), ("version", version_tag),
                ("source", source)],
}


# ------------------------------------------------------------ help text

HELP_LINES = [
    "プリンタソフトウェアをディスクにコピーしたら、Setup.exe の入った",
    "ディスク 1 をフロッピーディスクドライブに入れてください。",
    "Windows 3.1 では、プログラムマネージャの［ファイル］メニューから",
    "［ファイル名を指定して実行］を選び、A:Setup.exe と入力します。",
    "Windows 95 では、［スタート］ボタンの［ファイル名を指定して実行］で",
    "A:Setup.exe と入力します。あとは画面の指示に従ってください。",
]
HELP_FONT = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
HELP_SIZE = (463, 106)
HELP_PIXELS = 13
HELP_PITCH = 17
HELP_LEVELS = 8     # shades between the button face and the text navy


def help_ja():
    """The help in Japanese, rendered once with ImageMagick: navy text on
    the dialog's button face, reduced to a few shades."""
    w, h = HELP_SIZE
    command = ["convert", "-size", "%dx%d" % (w, h), "xc:white", "-font", HELP_FONT,
               "-density", "72", "-pointsize", str(HELP_PIXELS), "-fill", "black"]
    top = (h - HELP_PITCH * len(HELP_LINES)) // 2
    for i, line in enumerate(HELP_LINES):
        baseline = top + HELP_PITCH * i + HELP_PIXELS + 1
        command += ["-annotate", "+3+%d" % baseline, line]
    command += ["-depth", "8", "gray:-"]
    try:
        grey = subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout
    except (OSError, subprocess.CalledProcessError) as e:
        sys.exit("draw-pictures.py: rendering the help text failed: %s" % e)
    if len(grey) != w * h:
        sys.exit("draw-pictures.py: convert gave %d bytes, want %d" % (len(grey), w * h))
    c = Canvas(w, h, FACE)
    for y in range(h):
        for x in range(w):
            ink = round((255 - grey[y * w + x]) / 255 * (HELP_LEVELS - 1))
            c.px[y][x] = mix(FACE, NAVY, ink / (HELP_LEVELS - 1))
    return c, 16


# ------------------------------------------------------------ XPM output

KEYS = (" .XoO+@#$%&*=-;:>,<1234567890qwertyuipasdfghjklzxcvbnmMNBVCZASDFGHJKLPIUYTREWQ"
        "!~^/()_`'][{}|")


def xpm_text(name, canvas):
    order = []
    seen = set()
    for row in canvas.px:
        for pixel in row:
            if pixel not in seen:
                seen.add(pixel)
                order.append(pixel)
    cpp = 1 if len(order) <= len(KEYS) else 2
    keys = list(KEYS) if cpp == 1 else [a + b for a in KEYS for b in KEYS]
    key_of = {pixel: keys[i] for i, pixel in enumerate(order)}
    ident = name.replace("-", "_")
    lines = ["/* XPM */", "static char *%s[] = {" % ident,
             "/* columns rows colors chars-per-pixel */",
             '"%d %d %d %d",' % (canvas.width, canvas.height, len(order), cpp)]
    for pixel in order:
        value = "None" if pixel is None else "#%02X%02X%02X" % pixel
        lines.append('"%s c %s",' % (key_of[pixel], value))
    lines.append("/* pixels */")
    for y, row in enumerate(canvas.px):
        end = "," if y < canvas.height - 1 else ""
        lines.append('"%s"%s' % ("".join(key_of[p] for p in row), end))
    lines.append("};")
    return "\n".join(lines) + "\n"


def write(directory, name, canvas, limit):
    colours = len(canvas.colours() - {None})
    if colours > limit:
        sys.exit("draw-pictures.py: %s has %d colours, at most %d allowed" % (name, colours, limit))
    os.makedirs(directory, exist_ok=True)
    path = os.path.join(directory, name + ".xpm")
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write(xpm_text(name, canvas))
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--with-help-text", action="store_true",
                        help="also render help-ja.xpm (needs ImageMagick and IPAGothic)")
    parser.add_argument("--only", nargs="+", metavar="NAME", help="draw only these pictures")
    parser.add_argument("--out", help="write under this folder instead of the source tree")
    args = parser.parse_args()
    base = args.out or ROOT
    jobs = [(group, name, draw) for group, items in PICTURES.items() for name, draw in items]
    if args.with_help_text:
        jobs.append(("flopkit", "help-ja", help_ja))
    for group, name, draw in jobs:
        if args.only and name not in args.only:
            continue
        canvas, limit = draw()
        print(write(os.path.join(base, group, "pictures"), name, canvas, limit))


if __name__ == "__main__":
    main()
