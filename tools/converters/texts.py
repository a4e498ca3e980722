#!/usr/bin/env python3
"""Encodes one language row of texts into the table resource the programs read.

Source (UTF-8):
    # comment
    codepage 1252            (or 932 for Shift-JIS)
    Slot = "piece" + "piece"
         + "a further piece"
    Other = same Slot        (a copy of another entry's complete text, given
                              before or after it)

Inside quotes a backslash before a double quote stands for a double quote
belonging to the text (and \\\\ for a backslash). Pieces are joined with
nothing between them. Every text must fit 255 bytes in its code page, and
every character must exist there: otherwise the build fails.

Output: "TXT1", code page (u16), count (u16), then per entry: slot name
length (u8) + bytes, text length (u16) + bytes; little-endian.
"""
import re
import struct
import sys

CODECS = {1252: "cp1252", 932: "cp932"}


def fail(path, line, message):
    sys.exit(f"{path}:{line}: {message}")


def parse_pieces(path, line_no, text):
    """Parses '"a" + "b"' (possibly starting with '+') into a list of pieces."""
    pieces = []
    pos = 0
    expect_piece = True
    text = text.strip()
    while pos < len(text):
        c = text[pos]
        if c.isspace():
            pos += 1
        elif c == "+":
            if expect_piece and pieces:
                fail(path, line_no, "two '+' in a row")
            expect_piece = True
            pos += 1
        elif c == '"':
            if not expect_piece:
                fail(path, line_no, "a '+' is needed between pieces")
            pos += 1
            piece = []
            while True:
                if pos >= len(text):
                    fail(path, line_no, "unterminated text")
                ch = text[pos]
                if ch == "\\" and pos + 1 < len(text) and text[pos + 1] in '"\\':
                    piece.append(text[pos + 1])
                    pos += 2
                elif ch == '"':
                    pos += 1
                    break
                else:
                    piece.append(ch)
                    pos += 1
            pieces.append("".join(piece))
            expect_piece = False
        else:
            fail(path, line_no, f"unexpected {c!r}")
    return pieces, expect_piece


def read_table(path):
    codepage = None
    entries = []  # [slot, text, continuable, ends in '+', line]
    copies = []  # (slot, slot it copies, line)
    current = None
    with open(path, encoding="utf-8") as f:
        for line_no, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            stripped = line.strip()
            if not stripped or stripped.startswith("#"):
                continue
            m = re.match(r"codepage\s+(\d+)$", stripped)
            if m:
                codepage = int(m.group(1))
                if codepage not in CODECS:
                    fail(path, line_no, f"unknown code page {codepage}")
                continue
            if stripped.startswith("+"):
                if current is None or not current[2]:
                    fail(path, line_no, "a continuation without a text before it")
                pieces, open_plus = parse_pieces(path, line_no, stripped)
                current[1] += "".join(pieces)
                current[2] = True
                current[3] = open_plus
                continue
            m = re.match(r"([A-Za-z][A-Za-z0-9_]*)\s*=\s*(.*)$", stripped)
            if not m:
                fail(path, line_no, "expected 'Slot = text'")
            if current is not None and current[3]:
                fail(path, line_no, "the text before ends in '+'")
            slot, value = m.group(1), m.group(2)
            if any(e[0] == slot for e in entries):
                fail(path, line_no, f"{slot} twice")
            same = re.match(r"same\s+([A-Za-z][A-Za-z0-9_]*)$", value)
            if same:
                current = [slot, None, False, False]
                copies.append((slot, same.group(1), line_no))
            else:
                pieces, open_plus = parse_pieces(path, line_no, value)
                if not pieces:
                    fail(path, line_no, "a text is needed")
                current = [slot, "".join(pieces), True, open_plus]
            current.append(line_no)
            entries.append(current)
    if codepage is None:
        fail(path, 1, "no 'codepage' line")
    if current is not None and current[3]:
        fail(path, current[4], "the last text ends in '+'")
    texts = {e[0]: e for e in entries}
    for slot, source, line_no in copies:
        if source not in texts or texts[source][1] is None:
            fail(path, line_no, f"{source} is not a text of this row")
        texts[slot][1] = texts[source][1]
    return codepage, [(e[0], e[1], e[4]) for e in entries]


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: texts.py <row.txt> <out.texts>")
    path, out = sys.argv[1], sys.argv[2]
    codepage, entries = read_table(path)
    blob = bytearray(b"TXT1")
    blob += struct.pack("<HH", codepage, len(entries))
    for slot, text, line_no in entries:
        try:
            data = text.encode(CODECS[codepage])
        except UnicodeEncodeError as e:
            fail(path, line_no, f"{slot}: {text[e.start:e.end]!r} is not in code page {codepage}")
        if len(data) > 255:
            fail(path, line_no, f"{slot}: {len(data)} bytes, more than 255")
        name = slot.encode("ascii")
        blob += struct.pack("<B", len(name)) + name + struct.pack("<H", len(data)) + data
    with open(out, "wb") as f:
        f.write(blob)


if __name__ == "__main__":
    main()
