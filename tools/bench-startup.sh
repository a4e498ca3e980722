#!/bin/bash
# bench-startup.sh [BUILD_DIR] [RUNS]: how long each of the three programs
# takes from its start until its window is shown, and its peak memory,
# measured side by side in one run against MINWIN.EXE, a minimal Win32
# program of ours that shows one window. A benchmark, not a test: it
# reports, it does not judge.
#
# Inside the test environment (tools/testenv.sh: Xvfb, Wine's persistent
# server and desktop) each program runs RUNS times (default 20) from a
# folder of its own under BUILD_DIR/bench-startup, while WATCH.exe closes each
# window as soon as it is shown:
#   - hyperfine times "wine PROGRAM" from the start until the program has
#     ended again (start, window shown, closed at once);
#   - WATCH.exe notes, inside Wine, the time from the creation of the
#     program's process until its window is shown (median over every start
#     it saw, the warm-up and memory runs included);
#   - /usr/bin/time gives the peak resident memory of the whole run.
# Ratios are to MINWIN.EXE of the same run. Results: BUILD_DIR/bench-startup/results.md.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [ "${1:-}" = "--inside" ]; then
  bench_dir=$2
  runs=$3
  windows() { winepath -w "$1"; }
  rm -f "$bench_dir/watch.csv" "$bench_dir/watch.stop" "$bench_dir/memory.csv"
  wine "$bench_dir/WATCH.exe" "$(windows "$bench_dir/watch.csv")" "$(windows "$bench_dir/watch.stop")" \
    "Minimal window" "KAVRO Installer" "KAVRO  Installer" "KAVRO Driver Disk Creation Utility" &
  watch_pid=$!
  # It makes its results file when it starts watching.
  for _ in $(seq 300); do
    [ -e "$bench_dir/watch.csv" ] && break
    sleep 0.1
  done
  if [ ! -e "$bench_dir/watch.csv" ]; then
    echo "bench-startup: WATCH.exe did not start" >&2
    exit 1
  fi

  programs=(minimal/MINWIN.EXE setup/SETUP.EXE kvsetup/KVSETUP.EXE flopkit/FLOPKIT.EXE)
  commands=()
  for program in "${programs[@]}"; do
    commands+=("wine $bench_dir/$program")
  done
  status=0
  hyperfine --shell=none --warmup 3 --runs "$runs" --style basic \
    --export-json "$bench_dir/hyperfine.json" "${commands[@]}" || status=$?
  if [ "$status" -eq 0 ]; then
    for program in "${programs[@]}"; do
      for _ in 1 2 3 4 5; do
        /usr/bin/time -f "$(basename "$program"),%M" -a -o "$bench_dir/memory.csv" \
          wine "$bench_dir/$program" || status=$?
      done
    done
  fi
  touch "$bench_dir/watch.stop"
  wait "$watch_pid" || true
  [ "$status" -eq 0 ] || exit "$status"
  exec python3 - "$bench_dir" "$runs" <<'EOF'
import json, statistics, sys
bench, runs = sys.argv[1], int(sys.argv[2])
names = ["MINWIN.EXE", "SETUP.EXE", "KVSETUP.EXE", "FLOPKIT.EXE"]
wall = {}
for result, name in zip(json.load(open(bench + "/hyperfine.json"))["results"], names):
    wall[name] = (result["mean"] * 1000, result["stddev"] * 1000)
shown, memory = {n: [] for n in names}, {n: [] for n in names}
for line in open(bench + "/watch.csv"):
    name, ms, _ = line.strip().split(",")
    if name.upper() in shown:
        shown[name.upper()].append(float(ms))
for line in open(bench + "/memory.csv"):
    name, kib = line.strip().split(",")
    memory[name].append(int(kib))
base = "MINWIN.EXE"
def ratio(value, of):
    return "%.2f" % (value / of) if of else "-"
rows = ["| program | start to end, window shown and closed (hyperfine, ms) | ratio | process creation to window shown (median ms) | ratio | peak memory (MiB) | ratio |",
        "|---|---|---|---|---|---|---|"]
for n in names:
    mean, sd = wall[n]
    med = statistics.median(shown[n]) if shown[n] else 0.0
    mem = max(memory[n]) / 1024 if memory[n] else 0.0
    rows.append("| %s | %.0f ± %.0f | %s | %.1f | %s | %.1f | %s |" % (
        n, mean, sd, ratio(mean, wall[base][0]),
        med, ratio(med, statistics.median(shown[base]) if shown[base] else 0),
        mem, ratio(mem, max(memory[base]) / 1024 if memory[base] else 0)))
text = "Start-up, %d runs each after 3 warm-up runs, side by side in one run; ratios to %s.\n\n" % (runs, base)
text += "\n".join(rows) + "\n"
open(bench + "/results.md", "w").write(text)
print()
print(text)
print("bench-startup: results in %s/results.md" % bench)
EOF
fi

build_dir=${1:-build}
runs=${2:-20}
case "$runs" in '' | *[!0-9]*) echo "bench-startup: RUNS must be a number" >&2; exit 2 ;; esac

# What the benchmark needs beyond the build: hyperfine and GNU time.
"$source_dir/tools/install-deps.sh"
missing=()
for package in hyperfine time; do
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)" = installed ] || missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ]; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  echo "bench-startup: installing ${missing[*]}"
  "${as_root[@]}" apt-get update -q >/dev/null
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" >/dev/null
fi

cmake -S "$source_dir" -B "$build_dir" -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target SETUP KVSETUP FLOPKIT minimal_window startup_watch
build_dir=$(cd "$build_dir" && pwd)

# Each program in a folder of its own: the starter without a menu to start,
# the menu with the sample SETUP.INF, the utility with one printer's INF
# file (no printer list, so its wizard is the window it shows).
bench_dir="$build_dir/bench-startup"
rm -rf "$bench_dir"
mkdir -p "$bench_dir"/{minimal,setup,kvsetup,flopkit}
cp "$build_dir/bin/MINWIN.EXE" "$bench_dir/minimal/"
cp "$build_dir/bin/SETUP.EXE" "$bench_dir/setup/"
cp "$build_dir/bin/KVSETUP.EXE" "$source_dir/sample-cd/SETUP.INF" "$bench_dir/kvsetup/"
cp "$build_dir/bin/FLOPKIT.EXE" "$bench_dir/flopkit/"
cp "$source_dir/sample-cd/NIMBRA5.INF" "$bench_dir/flopkit/FLOPKIT.INF"
cp "$build_dir/bin/WATCH.exe" "$bench_dir/"

exec "$source_dir/tools/testenv.sh" "$build_dir" -- "$source_dir/tools/bench-startup.sh" --inside "$bench_dir" "$runs"
