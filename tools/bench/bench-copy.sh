#!/bin/bash
# bench-copy.sh [BUILD_DIR [BASE_FLOPKIT.EXE]]: how fast FLOPKIT.EXE copies a
# full 1.44 MB disk of typical driver files (36 files of mixed sizes, 1.36 MB)
# onto a mounted floppy, side by side with the net copy of the same files by
# CopyFileW and SetFileTime in one process (NETCOPY.EXE) and with Wine's own
# xcopy, each onto the same kind of disk; their peak memory; and the time
# until FLOPKIT.EXE shows its printer choice for a list of 32767 printers.
# With BASE_FLOPKIT.EXE (say, the build of an earlier commit), that program
# is timed too, in the same runs. Not a test: it prints its figures and
# writes them as a table to BUILD_DIR/bench/results.md. Runs inside
# tools/testenv/testenv.sh (it starts it when needed); needs root for the mounts,
# hyperfine and GNU time (installed from Debian when missing).
# BENCH_RUNS=N sets the number of rounds of timed copies (default 10),
# BENCH_LIST_RUNS=N the starts with the long printer list (default 3).
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build_dir=$(cd "${1:-build}" && pwd)
base_flopkit=${2:+$(realpath "$2")}
runs=${BENCH_RUNS:-10}
list_runs=${BENCH_LIST_RUNS:-3}

if [ -z "${TESTENV_BUILD_DIR:-}" ]; then
  missing=()
  command -v hyperfine >/dev/null || missing+=(hyperfine)
  [ -x /usr/bin/time ] || missing+=(time)
  if [ "${#missing[@]}" -gt 0 ]; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  fi
  cmake --build "$build_dir" --target FLOPKIT copy_bench net_copy startup_watch -j"$(nproc)" >/dev/null
  exec "$source_dir/tools/testenv/testenv.sh" "$build_dir" -- "$0" "$build_dir" ${base_flopkit:+"$base_flopkit"}
fi

bench_dir="$build_dir/bench"
cd_dir="$bench_dir/cd"
disk_dir="$TESTENV_FLOPPY_DIR/a"
rm -rf "$bench_dir"
mkdir -p "$cd_dir/DISK1"

# The programs timed: this build's FLOPKIT.EXE and the base one, each on a
# CD folder of its own.
flopkits=("$build_dir/bin/FLOPKIT.EXE")
names=("FLOPKIT.EXE")
folders=(cd)
if [ -n "$base_flopkit" ]; then
  flopkits+=("$base_flopkit")
  names+=("base FLOPKIT.EXE")
  folders+=(cd-base)
fi

# --- the CD: FLOPKIT.EXE, its INF, one disk of driver files ---------------
cp "$build_dir/bin/FLOPKIT.EXE" "$cd_dir/"
printf '%s\r\n' '[Printer]' 'Name=KAVRO PRINTER' '[Mode]' 'ENLock=NO' 'JPLock=NO' 'FDSize=FREE' \
  '[Multi]' 'LIST=0' '[EN]' 'Disks=1' 'DIR1=DISK1,0' >"$cd_dir/FLOPKIT.INF"
python3 - "$cd_dir/DISK1" <<'PY'
import os, random, sys
folder = sys.argv[1]
rng = random.Random(1998)
# As a printer driver disk holds them: a few large libraries and help
# files, many small INF, text and font files.
sizes = [310000, 240000, 180000, 120000, 96000, 64000, 48000, 40000, 32000, 24000, 20000, 16000] + \
        [rng.randrange(2000, 14000) for _ in range(14)] + [rng.randrange(60, 1800) for _ in range(10)]
kinds = ["DRV", "DLL", "HLP", "INF", "EXE", "CNT", "TXT", "FON", "INI"]
pages = 0
for i, size in enumerate(sizes):
    name = os.path.join(folder, "KVDRV%02d.%s" % (i + 1, kinds[i % len(kinds)]))
    with open(name, "wb") as f:
        f.write(rng.randbytes(size))
    os.utime(name, (893240001 + 61 * i, 893240001 + 61 * i))
    pages += -(-size // 4096)
total = sum(sizes)
assert pages * 4096 <= 1474560, "the files do not fit a 1.44 MB disk"
print("bench-copy: %d files, %d bytes, %d of 360 pages of a 1.44 MB disk" % (len(sizes), total, pages))
PY
if [ -n "$base_flopkit" ]; then
  cp -a "$cd_dir" "$bench_dir/cd-base"
  cp "$base_flopkit" "$bench_dir/cd-base/FLOPKIT.EXE"
fi

# --- the commands ------------------------------------------------------------
insert="$bench_dir/insert-blank-disk.sh"
cat >"$insert" <<SH
#!/bin/bash
while mountpoint -q '$disk_dir'; do umount '$disk_dir' 2>/dev/null || umount -l '$disk_dir'; done
rm -rf '$disk_dir' && mkdir -p '$disk_dir' && mount -t tmpfs -o size=1440k,mode=0777 tmpfs '$disk_dir'
SH
flopkit="$bench_dir/copy-with-flopkit.sh"
cat >"$flopkit" <<SH
#!/bin/bash
# copy-with-flopkit.sh FOLDER: FOLDER/FLOPKIT.EXE started as from the CD,
# COPYBENCH.EXE pressing Next, Copy and Quit; its copy step goes to
# FOLDER/copy-steps.txt.
\${TIME_PREFIX:-} wine "\$1/FLOPKIT.EXE" &
utility=\$!
wine '$build_dir/bin/COPYBENCH.exe' >>"\$1/copy-steps.txt" || { kill \$utility; exit 1; }
wait \$utility
SH
source_windows=$(winepath -w "$cd_dir/DISK1" 2>/dev/null)
netcopy="$bench_dir/copy-with-netcopy.sh"
cat >"$netcopy" <<SH
#!/bin/bash
\${TIME_PREFIX:-} wine '$build_dir/bin/NETCOPY.EXE' '$source_windows' 'A:' >>'$bench_dir/netcopy-steps.txt'
SH
xcopy="$bench_dir/copy-with-xcopy.sh"
cat >"$xcopy" <<SH
#!/bin/bash
\${TIME_PREFIX:-} wine xcopy /Y /Q '$source_windows\\*.*' 'A:\\' >/dev/null
SH
chmod +x "$insert" "$flopkit" "$netcopy" "$xcopy"
commands=()
for i in "${!flopkits[@]}"; do
  commands+=(-n "${names[$i]} (start, Next, Copy, Quit)" "$flopkit $bench_dir/${folders[$i]}")
done
commands+=(-n "NETCOPY.EXE (CopyFileW, SetFileTime)" "$netcopy" -n "wine xcopy" "$xcopy")
for ((i = 1; i < ${#commands[@]}; i += 3)); do echo "${commands[$i]}"; done >"$bench_dir/commands.txt"

# Both must give the same disk: the files with their contents and dates.
check_disk() {
  local who=$1
  if ! diff -r "$cd_dir/DISK1" "$disk_dir" >/dev/null; then
    echo "bench-copy: the disk that $who made differs from the CD" >&2
    exit 1
  fi
  if [ "$(cd "$cd_dir/DISK1" && find . -type f -printf '%P %T@\n' | sort)" != \
       "$(cd "$disk_dir" && find . -type f -printf '%P %T@\n' | sort)" ]; then
    echo "bench-copy: the files that $who copied do not keep their dates" >&2
    exit 1
  fi
}
for i in "${!flopkits[@]}"; do
  "$insert"
  "$flopkit" "$bench_dir/${folders[$i]}" >/dev/null
  check_disk "${names[$i]}"
done
for tool in netcopy xcopy; do
  "$insert"
  script=$netcopy
  [ "$tool" = xcopy ] && script=$xcopy
  "$script" >/dev/null
  check_disk "$tool"
done

# --- time, side by side ------------------------------------------------------
# Each run of FLOPKIT.EXE also notes its copy step alone (Copy pressed until
# the drive choice is back), as COPYBENCH.EXE saw it, and each run of
# NETCOPY.EXE its copy loop alone.
# Round by round, one run of each command a round, each in turn first, so
# that a slow spell of the machine falls on all of them alike; a first round
# warms up.
rm -f "$bench_dir"/*/copy-steps.txt "$bench_dir/netcopy-steps.txt" "$bench_dir"/times-*.json
count=$((${#commands[@]} / 3))
for round in $(seq 0 "$runs"); do
  turn=()
  for i in $(seq 0 $((count - 1))); do
    turn+=("${commands[@]:$((((round + i) % count) * 3)):3}")
  done
  hyperfine --style none --runs 1 --prepare "$insert" --export-json "$bench_dir/times-$round.json" \
    "${turn[@]}" >/dev/null
  if [ "$round" -eq 0 ]; then
    rm -f "$bench_dir"/*/copy-steps.txt "$bench_dir/netcopy-steps.txt" "$bench_dir/times-0.json"
  fi
done

# --- peak memory -------------------------------------------------------------
for i in "${!flopkits[@]}"; do
  mv "$bench_dir/${folders[$i]}/copy-steps.txt" "$bench_dir/${folders[$i]}/copy-steps-timed.txt"
  "$insert"
  TIME_PREFIX="/usr/bin/time -f %M -o $bench_dir/${folders[$i]}/flopkit.rss" "$flopkit" "$bench_dir/${folders[$i]}"
done
mv "$bench_dir/netcopy-steps.txt" "$bench_dir/netcopy-steps-timed.txt"
"$insert"
TIME_PREFIX="/usr/bin/time -f %M -o $bench_dir/netcopy.rss" "$netcopy"
"$insert"
TIME_PREFIX="/usr/bin/time -f %M -o $bench_dir/xcopy.rss" "$xcopy"
"$insert"

# --- the printer choice of a long list ----------------------------------------
# A FLOPKIT.INF whose LIST names 32767 printers, each with its ITEM key. The
# watcher notes when the choice is shown, from the creation of the process,
# and closes it, which ends the utility.
for i in "${!flopkits[@]}"; do
  mkdir -p "$bench_dir/list-${folders[$i]}"
  cp "${flopkits[$i]}" "$bench_dir/list-${folders[$i]}/FLOPKIT.EXE"
  python3 - "$bench_dir/list-${folders[$i]}/FLOPKIT.INF" <<'PY'
import sys
lines = ["[Printer]", "Name=KAVRO PRINTER", "[Mode]", "ENLock=NO", "JPLock=NO", "FDSize=FREE", "[Multi]", "LIST=32767"]
lines += ["ITEM%d=KAVRO Printer %d,PRN%05d.INF" % (n, n, n) for n in range(1, 32768)]
lines += ["[EN]", "Disks=1", "DIR1=DISK1,0"]
open(sys.argv[1], "w", newline="").write("\r\n".join(lines) + "\r\n")
PY
done
rm -f "$bench_dir/list-starts.txt"
source "$source_dir/tools/bench/watcher.sh"
start_watcher "$build_dir/bin/WATCH.exe" "$bench_dir" "Select Printer"
# Round by round, the programs in turn; a start that shows no choice within
# the bound fails the benchmark.
for _ in $(seq "$list_runs"); do
  for i in "${!flopkits[@]}"; do
    before=$(watched_shown "$bench_dir" | wc -l)
    timeout 300 wine "$bench_dir/list-${folders[$i]}/FLOPKIT.EXE" || true
    if [ "$(watched_shown "$bench_dir" | wc -l)" -ne $((before + 1)) ]; then
      echo "bench-copy: ${names[$i]} showed no printer choice" >&2
      exit 1
    fi
    echo "$i,$(watched_shown "$bench_dir" | tail -n 1)" >>"$bench_dir/list-starts.txt"
  done
done
stop_watcher "$bench_dir"

python3 - "$bench_dir" "${folders[@]}" <<'PY'
import glob, json, statistics, sys
folder, programs = sys.argv[1], sys.argv[2:]
median = statistics.median
times = {}
for path in glob.glob(folder + "/times-*.json"):
    for result in json.load(open(path))["results"]:
        times.setdefault(result["command"], []).extend(result["times"])
commands = [line.rstrip("\n") for line in open(folder + "/commands.txt")]
results = [{"times": times[c], "median": median(times[c])} for c in commands]
flopkits, netcopy, xcopy = results[:len(programs)], results[-2], results[-1]
steps = lambda path, word: [float(line.split()[1]) for line in open(path) if line.startswith(word + " ")]
net = median(steps(folder + "/netcopy-steps-timed.txt", "netcopy"))
rss = lambda path: int(open(path).read().split()[-1]) / 1024
lists = {}
for line in open(folder + "/list-starts.txt"):
    program, name, ms, kib = line.strip().split(",")
    lists.setdefault(int(program), []).append(float(ms))

heads = ["this build", "base"][:len(programs)]
rows = []
def row(what, cells):
    rows.append("| %s | %s |" % (what, " | ".join(cells)))
copy = [median(steps("%s/%s/copy-steps-timed.txt" % (folder, p), "copy")) for p in programs]
row("copy step (Copy to drive choice), median ms", ["%.0f" % c for c in copy])
row("ratio copy step / NETCOPY.EXE's net copy (%.0f ms)" % net, ["%.2f" % (c / net) for c in copy])
row("ratio copy step / xcopy's whole run (%.0f ms)" % (xcopy["median"] * 1000),
    ["%.2f" % (c / 1000 / xcopy["median"]) for c in copy])
row("whole run (start, Next, Copy, Quit), median ms", ["%.0f" % (f["median"] * 1000) for f in flopkits])
row("ratio whole run / xcopy's whole run", ["%.2f" % (f["median"] / xcopy["median"]) for f in flopkits])
row("peak memory (max RSS), MiB; NETCOPY.EXE %.1f, xcopy %.1f"
    % (rss(folder + "/netcopy.rss"), rss(folder + "/xcopy.rss")),
    ["%.1f" % rss("%s/%s/flopkit.rss" % (folder, p)) for p in programs])
row("printer choice of 32767 entries shown, ms from the start, median of %d" % len(lists[0]),
    ["%.0f" % median(lists[i]) for i in range(len(programs))])
table = ["| %d rounds, a full 1.44 MB disk | %s |" % (len(netcopy["times"]), " | ".join(heads)),
         "|---|%s" % ("---:|" * len(programs))] + rows
table += ["", "NETCOPY.EXE: net copy %.0f ms (median), whole run with Wine's start %.0f ms; xcopy's whole run %.0f ms."
          % (net, netcopy["median"] * 1000, xcopy["median"] * 1000)]
open(folder + "/results.md", "w").write("\n".join(table) + "\n")
print()
print("\n".join(table))
PY
