#!/usr/bin/env python3
"""Tests of the picture converter and of the committed pictures.

    python3 tools/converters/test_picture.py
"""

import contextlib
import importlib.util
import io
import os
import struct
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def load(module, file_name):
    found = importlib.util.spec_from_file_location(module, os.path.join(HERE, file_name))
    loaded = importlib.util.module_from_spec(found)
    found.loader.exec_module(loaded)
    return loaded


picture = load("picture", "picture.py")


def xpm(rows, colours, cpp=1):
    """An XPM text from pixel rows and a key -> colour table."""
    lines = ["/* XPM */", "static char *test[] = {",
             '"%d %d %d %d",' % (len(rows[0]) // cpp, len(rows), len(colours), cpp)]
    lines += ['"%s c %s",' % (k, v) for k, v in colours.items()]
    lines += ['"%s",' % r for r in rows]
    return "\n".join(lines) + "\n};\n"


def read_bmp(data):
    """(width, height, bits, palette, pixel(x, y)) of a BMP file, pixel
    giving a palette index or an (r, g, b) tuple, y counted from the top."""
    magic, size, _, _, offset = struct.unpack_from("<2sIHHI", data, 0)
    assert magic == b"BM" and size == len(data)
    (hsize, width, height, planes, bits, compression, image_size, _, _, used,
     _) = struct.unpack_from("<IiiHHIIiiII", data, 14)
    assert (hsize, planes, compression) == (40, 1, 0)
    palette = [tuple(data[54 + 4 * i + j] for j in (2, 1, 0)) for i in range(used)]
    assert offset == 54 + 4 * used and image_size == len(data) - offset
    stride = (width * bits + 31) // 32 * 4
    assert image_size == stride * height

    def pixel(x, y):
        row = offset + (height - 1 - y) * stride
        if bits == 24:
            b, g, r = data[row + 3 * x:row + 3 * x + 3]
            return (r, g, b)
        if bits == 8:
            return data[row + x]
        byte = data[row + x // 2]
        return byte >> 4 if x % 2 == 0 else byte & 15
    return width, height, bits, palette, pixel


class BmpTest(unittest.TestCase):
    # Three pixels a row, so that every depth needs row padding; two rows
    # to show the bottom-up order.
    ROWS = ["rgb", "bbw"]
    COLOURS = {"r": "#FF0000", "g": "#00ff00", "b": "#0000FF", "w": "#FFFFFF"}
    EXPECTED = [[(255, 0, 0), (0, 255, 0), (0, 0, 255)],
                [(0, 0, 255), (0, 0, 255), (255, 255, 255)]]

    def test_each_depth_keeps_every_pixel(self):
        for bits in (4, 8, 24):
            with self.subTest(bits=bits):
                data = picture.to_bmp(picture.parse_xpm(xpm(self.ROWS, self.COLOURS)), bits)
                width, height, got_bits, palette, pixel = read_bmp(data)
                self.assertEqual((width, height, got_bits), (3, 2, bits))
                self.assertEqual(len(palette), 0 if bits == 24 else 4)
                for y in range(2):
                    for x in range(3):
                        value = pixel(x, y)
                        colour = value if bits == 24 else palette[value]
                        self.assertEqual(colour, self.EXPECTED[y][x], (x, y))

    def test_two_characters_per_pixel_and_shared_colour(self):
        # Two keys of one colour give one palette entry.
        text = xpm(["aabbcc"], {"aa": "#102030", "bb": "#405060", "cc": "#102030"}, cpp=2)
        _, _, _, palette, pixel = read_bmp(picture.to_bmp(picture.parse_xpm(text), 4))
        self.assertEqual(palette, [(0x10, 0x20, 0x30), (0x40, 0x50, 0x60)])
        self.assertEqual([pixel(x, 0) for x in range(3)], [0, 1, 0])

    def test_seventeen_colours_need_eight_bits(self):
        keys = "abcdefghijklmnopq"
        text = xpm([keys], {k: "#%02X0000" % (i * 8) for i, k in enumerate(keys)})
        parsed = picture.parse_xpm(text)
        self.assertEqual(len(read_bmp(picture.to_bmp(parsed, 8))[3]), 17)
        with self.assertRaisesRegex(picture.PictureError, "17 colours do not fit into 4 bits"):
            picture.to_bmp(parsed, 4)


class IcoTest(unittest.TestCase):
    def icon(self, rows, colours):
        data = picture.to_ico(picture.parse_xpm(xpm(rows, colours)), 4)
        reserved, kind, count = struct.unpack_from("<HHH", data, 0)
        self.assertEqual((reserved, kind, count), (0, 1, 1))
        w, h, ncol, _, planes, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6)
        self.assertEqual((w, h, ncol, planes, bits, offset), (32, 32, 16, 1, 4, 22))
        image = data[offset:]
        self.assertEqual(size, len(image))
        hsize, width, height, _, hbits = struct.unpack_from("<IiiHH", image, 0)
        self.assertEqual((hsize, width, height, hbits), (40, 32, 64, 4))
        palette = [tuple(image[40 + 4 * i + j] for j in (2, 1, 0)) for i in range(16)]
        xor, mask = image[104:104 + 512], image[616:616 + 128]
        self.assertEqual(len(image), 616 + 128)

        def pixel(x, y):
            row = 31 - y
            index = xor[row * 16 + x // 2] >> (4 if x % 2 == 0 else 0) & 15
            transparent = mask[row * 4 + x // 8] >> (7 - x % 8) & 1
            return palette[index], transparent
        return pixel

    def test_none_is_transparent_through_the_mask_over_black(self):
        rows = ["." * 32] * 32
        rows[0] = "r" + "." * 31          # top-left opaque red
        rows[31] = "." * 31 + "w"         # bottom-right opaque white
        pixel = self.icon(rows, {".": "None", "r": "#FF0000", "w": "#FFFFFF"})
        self.assertEqual(pixel(0, 0), ((255, 0, 0), 0))
        self.assertEqual(pixel(31, 31), ((255, 255, 255), 0))
        self.assertEqual(pixel(1, 0), ((0, 0, 0), 1))
        self.assertEqual(pixel(0, 31), ((0, 0, 0), 1))

    def test_icon_without_none_is_opaque(self):
        pixel = self.icon(["ab" * 16] * 32, {"a": "#C0C0C0", "b": "#000080"})
        self.assertEqual(pixel(0, 5), ((192, 192, 192), 0))
        self.assertEqual(pixel(31, 5), ((0, 0, 128), 0))


class BadInputTest(unittest.TestCase):
    GOOD = {".": "#000000", "x": "#FFFFFF"}

    def run_main(self, text, *options):
        with tempfile.TemporaryDirectory() as tmp:
            source, target = os.path.join(tmp, "in.xpm"), os.path.join(tmp, "out")
            with open(source, "w") as f:
                f.write(text)
            err = io.StringIO()
            with contextlib.redirect_stderr(err):
                status = picture.main(list(options) + [source, target])
            return status, err.getvalue(), os.path.exists(target)

    def test_faults_give_a_message_and_no_output(self):
        icon_17 = {k: "#%02X0000" % (i * 8) for i, k in enumerate("abcdefghijklmnopq")}
        icon_16_none = {k: "#%02X0000" % (i * 8 + 8) for i, k in enumerate("abcdefghijklmnop")}
        icon_16_none["."] = "None"
        cases = [
            ("unequal rows", xpm(["x.x", "x."], self.GOOD), ["--bmp", "--bits", "4"],
             "row 1 is 2 characters wide, want 3"),
            ("undefined key", xpm(["x.q"], self.GOOD), ["--bmp", "--bits", "4"],
             "undefined colour key 'q'"),
            ("named colour", xpm(["x."], {".": "black", "x": "#FFFFFF"}),
             ["--bmp", "--bits", "8"], "not #RRGGBB or None"),
            ("None in a bitmap", xpm(["x."], {".": "None", "x": "#FFFFFF"}),
             ["--bmp", "--bits", "24"], "no transparency"),
            ("missing row", xpm(["x."], self.GOOD).replace('"2 1 2 1"', '"2 2 2 1"'),
             ["--bmp", "--bits", "4"], "want 2 colours and 2 rows"),
            ("three characters per pixel", xpm(["x.x"], self.GOOD).replace('"3 1 2 1"', '"1 1 2 3"'),
             ["--bmp", "--bits", "4"], "3 characters per pixel"),
            ("icon not 32 x 32", xpm(["x."], self.GOOD), ["--ico", "--bits", "4"],
             "an icon is 32 x 32, the picture is 2 x 1"),
            ("icon at 8 bits", xpm(["x" * 32] * 32, self.GOOD), ["--ico", "--bits", "8"],
             "icons are made at 4 bits only"),
            ("icon of 17 colours", xpm(["abcdefghijklmnopq" + "a" * 15] * 32, icon_17),
             ["--ico", "--bits", "4"], "17 colours do not fit"),
            ("icon of 16 colours and None", xpm(["abcdefghijklmnop" + "." * 16] * 32, icon_16_none),
             ["--ico", "--bits", "4"], "with black for the transparent pixels"),
            ("not XPM", "P3\n1 1\n", ["--bmp", "--bits", "4"], "not an XPM3 file"),
        ]
        for name, text, options, message in cases:
            with self.subTest(name):
                status, err, written = self.run_main(text, *options)
                self.assertEqual(status, 1)
                self.assertIn(message, err)
                self.assertFalse(written)


# The size of every picture its window expects.
SIZES = {
    "logo": (85, 24), "installer": (32, 32),
    "flopkit": (32, 32), "select": (32, 32), "help": (32, 32),
    "state-req": (80, 100), "state-fd": (80, 100), "state-cd": (80, 100),
    "state-cng": (80, 100), "state-fdin": (80, 100), "state-fdwritep": (80, 100),
    "state-fdover": (80, 100), "disk": (15, 15), "disk-grey": (15, 15),
    "printer": (63, 61), "floppy": (32, 32), "help-ja": (463, 106),
    "glyph-install": (33, 33), "glyph-disk": (33, 33), "glyph-quit": (33, 33),
    "halo": (63, 62), "separator": (82, 12), "info-on": (28, 20), "info-off": (28, 20),
    "version": (39, 13), "source": (97, 121),
}


class CommittedPicturesTest(unittest.TestCase):
    def listed(self):
        for group in ("common", "flopkit", "kvsetup"):
            folder = os.path.join(ROOT, group, "pictures")
            with open(os.path.join(folder, "pictures.txt")) as f:
                for line in f:
                    if line.strip() and not line.startswith("#"):
                        name, kind, bits = line.split()
                        yield folder, name, kind, int(bits)

    def test_every_picture_is_listed_once_and_converts_at_its_size(self):
        seen = []
        for folder, name, kind, bits in self.listed():
            stem = name[:-len(".xpm")]
            seen.append(stem)
            with self.subTest(stem):
                with open(os.path.join(folder, name)) as f:
                    parsed = picture.parse_xpm(f.read())
                self.assertEqual((parsed.width, parsed.height), SIZES[stem])
                if kind == "ico":
                    picture.to_ico(parsed, bits)
                else:
                    self.assertEqual(read_bmp(picture.to_bmp(parsed, bits))[2], bits)
        self.assertEqual(sorted(seen), sorted(SIZES))


class DrawnPicturesTest(unittest.TestCase):
    """The committed XPM sources are what the picture generator draws, so a
    change to a drawing and to its picture go together."""

    def test_every_drawn_picture_is_the_committed_one(self):
        draw = load("draw_pictures", "draw-pictures.py")
        for group, items in draw.PICTURES.items():
            for name, drawing in items:
                with self.subTest(name):
                    canvas, _limit = drawing()
                    path = os.path.join(ROOT, group, "pictures", name + ".xpm")
                    with open(path, encoding="ascii") as f:
                        self.assertEqual(f.read(), draw.xpm_text(name, canvas),
                                         "%s differs from what draw-pictures.py draws" % path)


if __name__ == "__main__":
    unittest.main()
