#!/bin/bash
# demo.sh [BUILD_DIR]: the main job. Installs what is missing, builds into
# BUILD_DIR (default: build), assembles the sample CD folder BUILD_DIR/cd
# (sample-cd/make-sample-cd.py) and starts SETUP.EXE from it under Wine:
#   - on the display in DISPLAY, when there is one that answers: the
#     programs are yours to use, in Wine's desktop window (800x600); after
#     the install road the menu is started for the disk road; the demo ends
#     when the CD's programs have all closed;
#   - otherwise on a virtual display (tools/testenv/testenv.sh), where DEMO.exe walks
#     both roads by itself and saves a picture of each step in BUILD_DIR/demo.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:-build}

say() { echo "demo: $*"; }

"$source_dir/tools/install-deps.sh"
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target sample_cd demo
build_dir=$(cd "$build_dir" && pwd)
cd_dir="$build_dir/cd"
say "the sample CD folder is $cd_dir"

# A display that a program can open (not only a DISPLAY variable).
display_answers() {
  [ -n "${DISPLAY:-}" ] || return 1
  python3 -c 'import ctypes, sys; x = ctypes.CDLL("libX11.so.6"); x.XOpenDisplay.restype = ctypes.c_void_p
sys.exit(0 if x.XOpenDisplay(None) else 1)' 2>/dev/null
}

if display_answers; then
  say "running on the display $DISPLAY"
  TESTENV_USE_DISPLAY=1 "$source_dir/tools/testenv/testenv.sh" "$build_dir" -- wine "$build_dir/bin/DEMO.exe" run "$cd_dir"
  exit
fi

out_dir="$build_dir/demo"
rm -rf "$out_dir"
say "no display: walking both roads on a virtual display"
status=0
"$source_dir/tools/testenv/testenv.sh" "$build_dir" -- wine "$build_dir/bin/DEMO.exe" walk "$cd_dir" "$out_dir" || status=$?
if [ "$status" -eq 0 ]; then
  say "done; the pictures of each step are in $out_dir"
else
  say "the walk failed (status $status); what it saw is in $out_dir, the environment's logs in $build_dir/testenv-logs"
fi
exit "$status"
