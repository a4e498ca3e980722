#!/usr/bin/env python3
"""The class library's layers include only what lies below them, and the
project's own headers are included with their path from the root:

    runtime/   only runtime/
    framework/ runtime/ and framework/
    controls/  all of classlib/

    python3 tests/source/check_layers.py
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ALLOWED = {
    "runtime": ("classlib/runtime/",),
    "framework": ("classlib/runtime/", "classlib/framework/"),
    "controls": ("classlib/",),
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def faults():
    for layer, allowed in ALLOWED.items():
        folder = os.path.join(ROOT, "classlib", layer)
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                for header in INCLUDE.findall(f.read()):
                    if not header.startswith(allowed):
                        yield "classlib/%s/%s includes %s" % (layer, name, header)
                    elif not os.path.isfile(os.path.join(ROOT, header)):
                        yield "classlib/%s/%s includes %s, which is not there" % (layer, name, header)


def main():
    found = list(faults())
    for fault in found:
        print(fault)
    print("%d faults" % len(found) if found else "the layers hold")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
