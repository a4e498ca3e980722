#!/usr/bin/env python3
"""make-sample-cd.py BUILD_DIR: assembles the sample CD folder BUILD_DIR/cd.

It holds what a driver CD holds beside the three programs:

    SETUP.EXE KVSETUP.EXE FLOPKIT.EXE   from BUILD_DIR/bin
    SETUP.INF FLOPKIT.INF               from sample-cd/
    NIMBRA5.INF NIMBRA7.INF             the printer INF files of the list
    DRIVER\\INSTALL.EXE                  the stand-in driver setup program
    DRIVER\\N500\\DISK1 ...               driver folders (sample-cd/driver-files.txt)

The driver files are generated: the same bytes and dates on every run. The
folder is made anew each time.
"""

import calendar
import hashlib
import os
import shutil
import sys
from pathlib import Path

SOURCE_DIR = Path(__file__).resolve().parent.parent
SAMPLE_DIR = SOURCE_DIR / "sample-cd"

PROGRAMS = ["SETUP.EXE", "KVSETUP.EXE", "FLOPKIT.EXE"]
INF_FILES = ["SETUP.INF", "FLOPKIT.INF", "NIMBRA5.INF", "NIMBRA7.INF"]
STAND_IN = ("INSTALL.EXE", "DRIVER/INSTALL.EXE")

# The driver files date from 1998, one after another a minute and two
# seconds apart (an even number of seconds: floppy disks keep no odd ones).
FIRST_DATE = calendar.timegm((1998, 6, 15, 9, 30, 0))  # UTC
DATE_STEP = 62

FLOPPY_BYTES = 1_474_560
BLOCK = 4096


def fail(message):
    print("make-sample-cd: " + message, file=sys.stderr)
    sys.exit(1)


def driver_files():
    """(path below the CD, size) from the list, in its order."""
    files = []
    for number, line in enumerate((SAMPLE_DIR / "driver-files.txt").read_text().splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        fields = line.split()
        if len(fields) != 2 or not fields[1].isdigit():
            fail("driver-files.txt line %d: expected a path and a size" % number)
        files.append((fields[0].replace("\\", "/"), int(fields[1])))
    return files


def contents(path, size):
    """Bytes of a file of the list: text for .TXT and .INF, else a pattern."""
    if path.upper().endswith((".TXT", ".INF")):
        name = path.rsplit("/", 1)[-1]
        line = ("; %s of the KAVRO sample driver CD: generated text that stands in for the "
                "driver maker's own.\r\n" % name).encode("ascii")
        return (line * (size // len(line) + 1))[:size]
    out = bytearray()
    block = hashlib.sha256(path.encode("ascii")).digest()
    while len(out) < size:
        block = hashlib.sha256(block).digest()
        out += block
    return bytes(out[:size])


def check_disks(files):
    """Each disk folder with its subfolders fits one 1.44 MB floppy."""
    used = {}
    for path, size in files:
        parts = path.split("/")
        disk = "/".join(parts[:3])  # DRIVER/<printer>/DISKn
        used[disk] = used.get(disk, 0) + (size + BLOCK - 1) // BLOCK * BLOCK
    for disk, total in used.items():
        if total > FLOPPY_BYTES:
            fail("%s takes %d bytes, more than a 1.44 MB floppy" % (disk, total))


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    build = Path(sys.argv[1]).resolve()
    if not (build / "CMakeCache.txt").is_file():
        fail("%s is not a build folder (no CMakeCache.txt)" % build)
    bin_dir = build / "bin"
    for program in PROGRAMS + [STAND_IN[0]]:
        if not (bin_dir / program).is_file():
            fail("%s is missing: build first (cmake --build %s)" % (bin_dir / program, build))

    files = driver_files()
    check_disks(files)

    cd = build / "cd"
    if cd.exists():
        shutil.rmtree(cd)
    cd.mkdir()
    for program in PROGRAMS:
        shutil.copy2(bin_dir / program, cd / program)
    for inf in INF_FILES:
        shutil.copy2(SAMPLE_DIR / inf, cd / inf)
    (cd / "DRIVER").mkdir()
    shutil.copy2(bin_dir / STAND_IN[0], cd / STAND_IN[1])

    for index, (path, size) in enumerate(files):
        target = cd / path
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(contents(path, size))
        date = FIRST_DATE + index * DATE_STEP
        os.utime(target, (date, date))

    print("make-sample-cd: %s (%d driver files)" % (cd, len(files)))


if __name__ == "__main__":
    main()
