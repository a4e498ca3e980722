#!/bin/bash
# bench-copy.sh [BUILD_DIR]: how fast FLOPKIT.EXE copies a full 1.44 MB disk
# of typical driver files (36 files of mixed sizes, 1.36 MB) onto a mounted
# floppy, side by side with Wine's own xcopy copying the same folder onto the
# same kind of disk, and the peak memory of both. Not a test: it prints its
# figures. Runs inside tools/testenv/testenv.sh (it starts it when needed); needs
# root for the mounts, hyperfine and GNU time (installed from Debian when
# missing). BENCH_RUNS=N sets the number of timed runs (default 10).
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build_dir=$(cd "${1:-build}" && pwd)
runs=${BENCH_RUNS:-10}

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
  cmake --build "$build_dir" --target FLOPKIT copy_bench -j"$(nproc)" >/dev/null
  exec "$source_dir/tools/testenv/testenv.sh" "$build_dir" -- "$0" "$build_dir"
fi

bench_dir="$build_dir/bench"
cd_dir="$bench_dir/cd"
disk_dir="$TESTENV_FLOPPY_DIR/a"
rm -rf "$bench_dir"
mkdir -p "$cd_dir/DISK1"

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
# FLOPKIT.EXE started as from the CD, COPYBENCH.EXE pressing Next, Copy and Quit.
\${TIME_PREFIX:-} wine '$cd_dir/FLOPKIT.EXE' &
utility=\$!
wine '$build_dir/bin/COPYBENCH.exe' >>'$bench_dir/copy-steps.txt' || { kill \$utility; exit 1; }
wait \$utility
SH
source_windows=$(winepath -w "$cd_dir/DISK1" 2>/dev/null)
xcopy="$bench_dir/copy-with-xcopy.sh"
cat >"$xcopy" <<SH
#!/bin/bash
\${TIME_PREFIX:-} wine xcopy /Y /Q '$source_windows\\*.*' 'A:\\' >/dev/null
SH
chmod +x "$insert" "$flopkit" "$xcopy"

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
for tool in flopkit xcopy; do
  "$insert"
  script=$flopkit
  [ "$tool" = xcopy ] && script=$xcopy
  "$script" >/dev/null
  check_disk "$tool"
done

# --- time, side by side ------------------------------------------------------
# Each run of FLOPKIT.EXE also notes its copy step alone (Copy pressed until
# the drive choice is back), as COPYBENCH.EXE saw it.
rm -f "$bench_dir/copy-steps.txt"
hyperfine --style basic --warmup 1 --runs "$runs" --prepare "$insert" \
  --export-json "$bench_dir/times.json" \
  -n "FLOPKIT.EXE (start, Next, Copy, Quit)" "$flopkit" \
  -n "wine xcopy" "$xcopy"

# --- peak memory -------------------------------------------------------------
"$insert"
mv "$bench_dir/copy-steps.txt" "$bench_dir/copy-steps-timed.txt"
TIME_PREFIX="/usr/bin/time -f %M -o $bench_dir/flopkit.rss" "$flopkit"
"$insert"
TIME_PREFIX="/usr/bin/time -f %M -o $bench_dir/xcopy.rss" "$xcopy"
"$insert"

python3 - "$bench_dir" <<'PY'
import json, statistics, sys
folder = sys.argv[1]
results = json.load(open(folder + "/times.json"))["results"]
flopkit, xcopy = results[0], results[1]
steps = [float(line.split()[1]) for line in open(folder + "/copy-steps-timed.txt") if line.startswith("copy ")]
step = statistics.median(steps)
rss = lambda name: int(open("%s/%s.rss" % (folder, name)).read().split()[-1]) / 1024
print()
print("whole run, median of %d: FLOPKIT.EXE %.0f ms (start, Next, Copy, Quit), wine xcopy %.0f ms"
      % (len(flopkit["times"]), flopkit["median"] * 1000, xcopy["median"] * 1000))
print("  ratio FLOPKIT.EXE / xcopy: %.2f" % (flopkit["median"] / xcopy["median"]))
print("FLOPKIT.EXE's copy step alone (Copy to drive choice), median: %.0f ms" % step)
print("  ratio copy step / xcopy's whole run: %.2f" % (step / 1000 / xcopy["median"]))
print("peak memory (max RSS): FLOPKIT.EXE %.1f MiB, wine xcopy %.1f MiB" % (rss("flopkit"), rss("xcopy")))
PY
