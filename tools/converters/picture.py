#!/usr/bin/env python3
"""Convert one XPM picture into a Windows BMP or ICO file.

    picture.py --bmp --bits {4,8,24} in.xpm out.bmp
    picture.py --ico --bits 4 in.xpm out.ico

The XPM is the XPM3 C-array text form with one or two characters per pixel
and colours written as #RRGGBB or None. A BMP gets a BITMAPINFOHEADER,
bottom-up rows padded to four bytes and, at 4 and 8 bits, a palette of
exactly the picture's colours. An ICO holds one 32 x 32 image at 4 bits
(16-colour palette, XOR bitmap and AND mask); None pixels are transparent.
"""

import argparse
import re
import struct
import sys


class PictureError(Exception):
    """A fault in the input picture, reported to the user as one line."""


_COLOUR = re.compile(r"#[0-9A-Fa-f]{6}$")


def _c_strings(text):
    """The C string literals of an XPM file, in order, comments skipped."""
    strings = []
    i, n = 0, len(text)
    while i < n:
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            if end < 0:
                raise PictureError("unterminated comment")
            i = end + 2
        elif text[i] == '"':
            end = text.find('"', i + 1)
            if end < 0:
                raise PictureError("unterminated string")
            literal = text[i + 1:end]
            if "\\" in literal:
                raise PictureError("escape sequences are not supported: %r" % literal)
            strings.append(literal)
            i = end + 1
        else:
            i += 1
    return strings


class Picture:
    """Width, height and rows of pixels; a pixel is an (r, g, b) tuple or
    None for transparent. `colours` lists the distinct colours of the
    colour table in table order (None not included)."""

    def __init__(self, width, height, rows, colours, uses_none):
        self.width = width
        self.height = height
        self.rows = rows
        self.colours = colours
        self.uses_none = uses_none


def parse_xpm(text):
    if "/* XPM */" not in text.split("\n", 1)[0]:
        raise PictureError("not an XPM3 file (first line must be /* XPM */)")
    strings = _c_strings(text)
    if not strings:
        raise PictureError("no values line")
    values = strings[0].split()
    if len(values) < 4 or not all(v.isdigit() for v in values[:4]):
        raise PictureError("bad values line %r (want: width height colours chars)" % strings[0])
    if len(values) != 4:
        raise PictureError("hotspots and extensions are not supported: %r" % strings[0])
    width, height, ncolours, cpp = (int(v) for v in values)
    if width < 1 or height < 1:
        raise PictureError("picture is %d x %d" % (width, height))
    if cpp not in (1, 2):
        raise PictureError("%d characters per pixel (1 or 2 supported)" % cpp)
    if ncolours < 1:
        raise PictureError("no colours")
    if len(strings) != 1 + ncolours + height:
        raise PictureError("%d strings after the values line, want %d colours and %d rows"
                           % (len(strings) - 1, ncolours, height))

    table = {}
    colours = []
    uses_none = False
    for line in strings[1:1 + ncolours]:
        key, fields = line[:cpp], line[cpp:].split()
        if len(key) != cpp:
            raise PictureError("colour line too short: %r" % line)
        if key in table:
            raise PictureError("colour key %r defined twice" % key)
        # Only the colour visual ("c") matters; mono and grey keys are ignored.
        pairs = dict(zip(fields[0::2], fields[1::2]))
        if len(fields) % 2 or "c" not in pairs:
            raise PictureError("colour line %r needs a 'c <colour>' pair" % line)
        value = pairs["c"]
        if value.lower() == "none":
            table[key] = None
            continue
        if not _COLOUR.match(value):
            raise PictureError("colour %r of key %r is not #RRGGBB or None" % (value, key))
        rgb = tuple(int(value[j:j + 2], 16) for j in (1, 3, 5))
        table[key] = rgb
        if rgb not in colours:
            colours.append(rgb)

    rows = []
    for y, line in enumerate(strings[1 + ncolours:]):
        if len(line) != width * cpp:
            raise PictureError("row %d is %d characters wide, want %d (%d pixels)"
                               % (y, len(line), width * cpp, width))
        row = []
        for x in range(width):
            key = line[x * cpp:(x + 1) * cpp]
            if key not in table:
                raise PictureError("row %d, column %d: undefined colour key %r" % (y, x, key))
            pixel = table[key]
            uses_none |= pixel is None
            row.append(pixel)
        rows.append(row)
    return Picture(width, height, rows, colours, uses_none)


def _pack_rows(rows, bits, index_of):
    """Bottom-up rows of `bits` per pixel, each padded to four bytes."""
    out = bytearray()
    for row in reversed(rows):
        line = bytearray()
        if bits == 24:
            for pixel in row:
                r, g, b = pixel
                line += bytes((b, g, r))
        elif bits == 8:
            line += bytes(index_of(p) for p in row)
        elif bits == 4:
            for x in range(0, len(row), 2):
                hi = index_of(row[x])
                lo = index_of(row[x + 1]) if x + 1 < len(row) else 0
                line.append(hi << 4 | lo)
        elif bits == 1:
            for x in range(0, len(row), 8):
                byte = 0
                for k in range(8):
                    bit = index_of(row[x + k]) if x + k < len(row) else 0
                    byte |= bit << (7 - k)
                line.append(byte)
        line += bytes(-len(line) % 4)
        out += line
    return bytes(out)


def _info_header(width, height, bits, image_size, colours_used):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0,
                       image_size, 0, 0, colours_used, 0)


def _palette(colours):
    return b"".join(bytes((b, g, r, 0)) for r, g, b in colours)


def to_bmp(picture, bits):
    if picture.uses_none:
        raise PictureError("a BMP has no transparency: the picture uses None")
    if bits == 24:
        palette = []
    else:
        if len(picture.colours) > 1 << bits:
            raise PictureError("%d colours do not fit into %d bits (at most %d)"
                               % (len(picture.colours), bits, 1 << bits))
        palette = picture.colours
    index = {c: i for i, c in enumerate(palette)}
    pixels = _pack_rows(picture.rows, bits, index.__getitem__)
    header = _info_header(picture.width, picture.height, bits, len(pixels), len(palette))
    offset = 14 + len(header) + 4 * len(palette)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return file_header + header + _palette(palette) + pixels


ICON_SIZE = 32


def to_ico(picture, bits):
    if bits != 4:
        raise PictureError("icons are made at 4 bits only, not %d" % bits)
    if (picture.width, picture.height) != (ICON_SIZE, ICON_SIZE):
        raise PictureError("an icon is %d x %d, the picture is %d x %d"
                           % (ICON_SIZE, ICON_SIZE, picture.width, picture.height))
    palette = list(picture.colours)
    # Where the mask lets the screen through, the XOR bitmap must be black,
    # or the colour would be XORed onto the background.
    black = (0, 0, 0)
    if picture.uses_none and black not in palette:
        palette.append(black)
    if len(palette) > 16:
        what = " (with black for the transparent pixels)" if black not in picture.colours else ""
        raise PictureError("%d colours%s do not fit into a 16-colour icon" % (len(palette), what))
    index = {c: i for i, c in enumerate(palette)}
    index[None] = index.get(black, 0)
    palette += [black] * (16 - len(palette))

    xor = _pack_rows(picture.rows, 4, index.__getitem__)
    mask = _pack_rows(picture.rows, 1, lambda p: 1 if p is None else 0)
    header = _info_header(ICON_SIZE, 2 * ICON_SIZE, 4, len(xor) + len(mask), 0)
    image = header + _palette(palette) + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", ICON_SIZE, ICON_SIZE, 16, 0, 1, 4, len(image),
                        len(directory) + 16)
    return directory + entry + image


def main(argv=None):
    parser = argparse.ArgumentParser(description="Convert an XPM picture to BMP or ICO.")
    kind = parser.add_mutually_exclusive_group(required=True)
    kind.add_argument("--bmp", action="store_true", help="write a Windows bitmap")
    kind.add_argument("--ico", action="store_true", help="write a Windows icon")
    parser.add_argument("--bits", type=int, required=True, choices=(4, 8, 24))
    parser.add_argument("input", help="the XPM file")
    parser.add_argument("output", help="the BMP or ICO file to write")
    args = parser.parse_args(argv)
    try:
        with open(args.input, encoding="ascii") as f:
            text = f.read()
    except (OSError, UnicodeDecodeError) as e:
        print("picture.py: %s: %s" % (args.input, e), file=sys.stderr)
        return 1
    try:
        picture = parse_xpm(text)
        data = to_ico(picture, args.bits) if args.ico else to_bmp(picture, args.bits)
    except PictureError as e:
        print("picture.py: %s: %s" % (args.input, e), file=sys.stderr)
        return 1
    try:
        with open(args.output, "wb") as f:
            f.write(data)
    except OSError as e:
        print("picture.py: %s: %s" % (args.output, e), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
