#!/bin/bash
# bench-startup.sh [--compare OTHER_BUILD_DIR] [BUILD_DIR] [RUNS]: how long
# each of the three programs takes from its start until its window is shown,
# and its peak memory, measured side by side in one run against two
# baselines: MINWIN.EXE, a minimal Win32 program of ours that shows one
# window, and each program's plain copy (PLAINSET.EXE, PLAINKV.EXE,
# PLAINFK.EXE: the same window made in plain Win32, without the class
# library). With --compare, the three programs of another build (an earlier
# commit's, say) run in the same rounds too. A benchmark, not a test: it
# reports, it does not judge.
#
# Inside the test environment (tools/testenv/testenv.sh: Xvfb, Wine's persistent
# server and desktop) each program starts 3 times to warm up, then RUNS times
# (default 20) in rounds of one start of each in an order drawn anew each
# round, from a folder of its own under
# BUILD_DIR/bench-startup, while WATCH.exe closes each window as soon as it is
# shown. For each start:
#   - the wall time of "wine PROGRAM", from the start until the program has
#     ended again (window shown, then closed at once);
#   - WATCH.exe's time, inside Wine, from the creation of the program's
#     process until its window is shown;
#   - WATCH.exe's time from its close request until the window has left
#     the screen;
#   - GNU time's peak resident memory of the program's process.
# It reports the medians and their ratios to MINWIN.EXE and to the program's
# plain copy of the same run, in BUILD_DIR/bench-startup/results.md.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

if [ "${1:-}" = "--inside" ]; then
  bench_dir=$2
  runs=$3
  shift 3
  programs=("$@")  # each as FOLDER/FILE under bench_dir
  source "$source_dir/tools/bench/watcher.sh"
  rm -f "$bench_dir/starts.csv"
  start_watcher "$bench_dir/WATCH.exe" "$bench_dir" \
    "Minimal window" "KAVRO Installer" "KAVRO  Installer" "KAVRO Driver Disk Creation Utility"

  # One start: the wall time around GNU time, which gives the peak memory.
  start_once() {
    local program=$1 log=$2 before after
    before=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$bench_dir/rss.tmp" wine "$bench_dir/$program"
    after=$(date +%s%N)
    [ -z "$log" ] || echo "$program,$(((after - before) / 1000)),$(cat "$bench_dir/rss.tmp")" >>"$log"
  }
  for program in "${programs[@]}"; do
    for _ in 1 2 3; do start_once "$program" ""; done
  done
  # Round by round, each program once a round, in an order drawn anew each
  # round: a slow spell of the machine falls on all of them alike, and no
  # program always follows the same one (what the one before leaves to the
  # server and the display to finish falls on the next).
  for round in $(seq "$runs"); do
    while read -r program; do
      start_once "$program" "$bench_dir/starts.csv"
    done < <(printf '%s\n' "${programs[@]}" | shuf --random-source=<(yes "$round"))
  done
  stop_watcher "$bench_dir"
  exec python3 - "$bench_dir" "$runs" "${programs[@]}" <<'EOF'
import statistics, sys
bench, runs = sys.argv[1], int(sys.argv[2])
names = [n.upper() for n in sys.argv[3:]]
wall, memory, shown = ({n: [] for n in names} for _ in range(3))
for line in open(bench + "/starts.csv"):
    name, micros, kib = line.strip().split(",")
    wall[name.upper()].append(int(micros) / 1000)
    memory[name.upper()].append(int(kib) / 1024)
gone = {n: [] for n in names}
warm_ups = {n: 3 for n in names}  # the watcher saw them too, first
gone_warm_ups = {n: 3 for n in names}
for line in open(bench + "/watch.csv"):
    name, what, ms = line.strip().split(",")
    name = name.upper()
    if name not in shown:
        continue
    if what == "gone":
        if gone_warm_ups[name]:
            gone_warm_ups[name] -= 1
        else:
            gone[name].append(float(ms))
    elif warm_ups[name]:
        warm_ups[name] -= 1
    else:
        shown[name].append(float(what))
median = {key: {n: statistics.median(v[n]) if v[n] else 0.0 for n in names}
          for key, v in (("wall", wall), ("shown", shown), ("memory", memory), ("gone", gone))}
minimal = "MINIMAL/MINWIN.EXE"
# A program's plain copy lies in plain-<its folder>, a compared build's
# program in compared-<its folder>.
def plain_of(n):
    folder = n.split("/")[0].replace("COMPARED-", "")
    if folder.startswith("PLAIN-") or n == minimal:
        return None
    return next((p for p in names if p.startswith("PLAIN-" + folder + "/")), None)
def label(n):
    folder, file = n.split("/")
    if folder.startswith("COMPARED-"):
        return file + " (compared build)"
    if folder.startswith("PLAIN-"):
        return file + " (plain " + folder[len("PLAIN-"):].lower() + ")"
    return file
def ratio(key, n, base):
    if not base or not median[key][base]:
        return "-"
    return "%.2f" % (median[key][n] / median[key][base])
rows = ["| program | start to end (ms) | ÷ minimal | ÷ plain | process to window shown (ms) | ÷ minimal "
        "| ÷ plain | close to window gone (ms) | peak memory (MiB) | ÷ minimal |",
        "|---|---|---|---|---|---|---|---|---|---|"]
for n in names:
    plain = plain_of(n)
    rows.append("| %s | %.0f | %s | %s | %.1f | %s | %s | %.1f | %.1f | %s |" % (
        label(n), median["wall"][n], ratio("wall", n, minimal), ratio("wall", n, plain),
        median["shown"][n], ratio("shown", n, minimal), ratio("shown", n, plain),
        median["gone"][n], median["memory"][n], ratio("memory", n, minimal)))
text = ("Start-up: medians of %d starts each, in %d rounds of one start of each program in an order drawn "
        "anew each round, after 3 warm-up "
        "starts each; ratios to MINWIN.EXE and to the program's plain Win32 copy.\n\n" % (runs, runs))
text += "\n".join(rows) + "\n"
open(bench + "/results.md", "w").write(text)
print(text)
print("bench-startup: results in %s/results.md" % bench)
EOF
fi

compare_dir=
if [ "${1:-}" = "--compare" ]; then
  [ -d "${2:-}" ] || { echo "bench-startup: --compare needs a build folder" >&2; exit 2; }
  compare_dir=$(cd "$2" && pwd)
  shift 2
fi

build_dir=${1:-build}
runs=${2:-20}
case "$runs" in '' | *[!0-9]*) echo "bench-startup: RUNS must be a number" >&2; exit 2 ;; esac

# What the benchmark needs beyond the build: GNU time.
"$source_dir/tools/install-deps.sh"
missing=()
for package in time; do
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
cmake --build "$build_dir" -j"$(nproc)" --target SETUP KVSETUP FLOPKIT minimal_window startup_watch \
  plain_setup plain_kvsetup plain_flopkit
build_dir=$(cd "$build_dir" && pwd)
for program in SETUP KVSETUP FLOPKIT; do
  if [ -n "$compare_dir" ] && [ ! -f "$compare_dir/bin/$program.EXE" ]; then
    echo "bench-startup: no $compare_dir/bin/$program.EXE: build it there first" >&2
    exit 1
  fi
done

# Each program in a folder of its own: the starter without a menu to start,
# the menu with the sample SETUP.INF, the utility with one printer's INF
# file (no printer list, so its wizard is the window it shows); the plain
# copies and a compared build's programs alike.
bench_dir="$build_dir/bench-startup"
rm -rf "$bench_dir"
programs=()
place() {  # place FOLDER FILE: the program file and what its folder holds
  mkdir -p "$bench_dir/$1"
  cp "$2" "$bench_dir/$1/"
  case "$1" in
    *kvsetup) cp "$source_dir/sample-cd/SETUP.INF" "$bench_dir/$1/" ;;
    *flopkit) cp "$source_dir/sample-cd/NIMBRA5.INF" "$bench_dir/$1/FLOPKIT.INF" ;;
  esac
  programs+=("$1/$(basename "$2")")
}
place minimal "$build_dir/bin/MINWIN.EXE"
for program in setup:SETUP:PLAINSET kvsetup:KVSETUP:PLAINKV flopkit:FLOPKIT:PLAINFK; do
  IFS=: read -r folder file plain <<<"$program"
  place "plain-$folder" "$build_dir/bin/$plain.EXE"
  place "$folder" "$build_dir/bin/$file.EXE"
  [ -z "$compare_dir" ] || place "compared-$folder" "$compare_dir/bin/$file.EXE"
done
cp "$build_dir/bin/WATCH.exe" "$bench_dir/"

exec "$source_dir/tools/testenv/testenv.sh" "$build_dir" -- "$source_dir/tools/bench/bench-startup.sh" --inside "$bench_dir" "$runs" \
  "${programs[@]}"
