#!/bin/bash
# testenv.sh BUILD_DIR -- COMMAND [ARGS...]
#
# Runs COMMAND inside the environment the tests need, then takes it all down
# again (also on failure or Ctrl-C) and exits with COMMAND's status:
#   - a 32-bit Wine prefix in BUILD_DIR/wineprefix, made once and reused
#     while its settings (tools/testenv/wine-settings.reg, tools/testenv/desktop-keeper.c)
#     and Wine stay the same;
#   - floppy drives A: and B: on the folders BUILD_DIR/floppy/a and b
#     (no folder: no disk; tests mount disks there), unmounted at the end;
#   - an Xvfb display, a persistent Wine server with its desktop kept open,
#     a fixed C.UTF-8 locale (code page 1252 in Wine).
# Logs go to BUILD_DIR/testenv-logs.
#
# Settings through the environment:
#   TESTENV_DISPLAY=N      use X display :N instead of the first free one;
#   TESTENV_USE_DISPLAY=1  start no Xvfb: use the display in DISPLAY (for a
#                          user at the screen, tools/demo.sh).
set -euo pipefail

# Bump when the way the prefix is made changes, so that old prefixes are remade.
readonly PREFIX_LAYOUT=3

tools_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

usage() {
  echo "usage: $0 BUILD_DIR -- COMMAND [ARGS...]" >&2
  exit 2
}
[ $# -ge 3 ] && [ "$2" = "--" ] || usage
mkdir -p "$1"
build_dir=$(cd "$1" && pwd)
shift 2

say() { echo "testenv: $*" >&2; }

# One environment per build tree: a second one would share its prefix and drives.
exec 9>"$build_dir/.testenv.lock"
if ! flock -n 9; then
  say "another test environment is running on $build_dir"
  exit 1
fi

# A fixed locale that is not Japanese: code page 1252 inside Wine.
unset LANGUAGE LC_CTYPE LC_MESSAGES LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY
export LC_ALL=C.UTF-8 LANG=C.UTF-8
export WINEPREFIX="$build_dir/wineprefix"
export WINEARCH=win32
export WINEDEBUG=-all
# No Mono or Gecko installer, and no menu entries or file links on the host.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINESERVER WINELOADER WINEDLLPATH
export TESTENV_BUILD_DIR="$build_dir"
export TESTENV_FLOPPY_DIR="$build_dir/floppy"

floppy_dir="$build_dir/floppy"
log_dir="$build_dir/testenv-logs"
mkdir -p "$floppy_dir" "$log_dir"

xvfb_pid=
server_started=0
child_pid=

eject_all() {
  local letter tries
  for letter in a b; do
    tries=0
    while mountpoint -q "$floppy_dir/$letter" 2>/dev/null && [ $tries -lt 5 ]; do
      umount "$floppy_dir/$letter" 2>/dev/null || umount -l "$floppy_dir/$letter" 2>/dev/null || true
      tries=$((tries + 1))
    done
    if mountpoint -q "$floppy_dir/$letter" 2>/dev/null; then
      say "warning: cannot unmount $floppy_dir/$letter"
    else
      rm -rf "$floppy_dir/$letter"
    fi
  done
}

# Signals a process and all its descendants, children first found.
signal_tree() {
  local signal=$1 pid=$2 child
  kill -STOP "$pid" 2>/dev/null || return 0
  for child in $(ps -o pid= --ppid "$pid" 2>/dev/null); do
    signal_tree "$signal" "$child"
  done
  kill "-$signal" "$pid" 2>/dev/null
  kill -CONT "$pid" 2>/dev/null
}

teardown() {
  set +e
  if [ -n "$child_pid" ] && kill -0 "$child_pid" 2>/dev/null; then
    signal_tree TERM "$child_pid"
    wait "$child_pid" 2>/dev/null
  fi
  if [ "$server_started" = 1 ]; then
    wineserver -k >/dev/null 2>&1
    timeout 10 wineserver -w >/dev/null 2>&1
  fi
  eject_all
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
}
trap teardown EXIT
on_signal() {
  say "interrupted ($1)"
  if [ -n "$child_pid" ]; then
    signal_tree "$1" "$child_pid"
  fi
  exit $((128 + $2))
}
trap 'on_signal INT 2' INT
trap 'on_signal TERM 15' TERM
trap 'on_signal HUP 1' HUP

# --- display ---------------------------------------------------------------
if [ "${TESTENV_USE_DISPLAY:-0}" = 1 ]; then
  if [ -z "${DISPLAY:-}" ]; then
    say "TESTENV_USE_DISPLAY=1 needs a display in DISPLAY"
    exit 1
  fi
  export DISPLAY
else
  display_file="$log_dir/display"
  rm -f "$display_file"
  # -displayfd tells the display number once the server accepts clients.
  Xvfb -displayfd 3 ${TESTENV_DISPLAY:+":$TESTENV_DISPLAY"} -screen 0 1024x768x24 \
    -nolisten tcp -noreset 3>"$display_file" 9>&- </dev/null >"$log_dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$display_file" ]; then
    say "Xvfb did not start; its log:"
    tail -n 20 "$log_dir/xvfb.log" >&2
    exit 1
  fi
  DISPLAY=":$(tr -d '[:space:]' <"$display_file")"
  export DISPLAY
fi

# --- Wine prefix -----------------------------------------------------------
# A server left by an interrupted run would keep old drive settings.
wineserver -k >/dev/null 2>&1 || true
timeout 10 wineserver -w >/dev/null 2>&1 || true

stamp=$({
  echo "layout $PREFIX_LAYOUT $WINEARCH"
  wine --version
  cat "$tools_dir/wine-settings.reg" "$tools_dir/desktop-keeper.c"
} | sha256sum | cut -d' ' -f1)
marker="$WINEPREFIX/.testenv-complete"

if [ ! -f "$marker" ] || [ "$(cat "$marker")" != "$stamp" ]; then
  say "making the Wine prefix $WINEPREFIX (takes about 15 s)"
  rm -rf "$WINEPREFIX"
  if ! timeout 300 wineboot -i 9>&- >"$log_dir/wineboot.log" 2>&1; then
    say "wineboot failed; its log:"
    tail -n 30 "$log_dir/wineboot.log" >&2
    exit 1
  fi
  # Debian's Wine looks for its own fonts (Tahoma, Marlett for the caption
  # buttons, the MS Sans Serif bitmaps) in a folder that does not exist;
  # the Windows font folder is where a Windows program's fonts are anyway.
  wine_fonts=/usr/share/wine/fonts
  if [ -d "$wine_fonts" ]; then
    for font in "$wine_fonts"/*; do
      [ -e "$WINEPREFIX/drive_c/windows/Fonts/$(basename "$font")" ] ||
        ln -s "$font" "$WINEPREFIX/drive_c/windows/Fonts/"
    done
  else
    say "warning: no Wine fonts in $wine_fonts"
  fi
  mkdir -p "$WINEPREFIX/drive_c/testenv"
  if ! i686-w64-mingw32-gcc-posix -O2 -mwindows -municode -o "$WINEPREFIX/drive_c/testenv/desktop-keeper.exe" \
      "$tools_dir/desktop-keeper.c"; then
    say "cannot compile tools/testenv/desktop-keeper.c"
    exit 1
  fi
  # regedit reads UTF-16LE with a byte-order mark; the source is UTF-8.
  { printf '\xff\xfe'; sed 's/\r*$/\r/' "$tools_dir/wine-settings.reg" | iconv -f UTF-8 -t UTF-16LE; } \
    >"$WINEPREFIX/drive_c/wine-settings.reg"
  if ! wine regedit /S 'C:\wine-settings.reg' 9>&- >"$log_dir/regedit.log" 2>&1; then
    say "importing the Wine settings failed"
    exit 1
  fi
  rm -f "$WINEPREFIX/drive_c/wine-settings.reg"
  # The server writes the registry to disk when it ends.
  wineserver -k >/dev/null 2>&1 || true
  timeout 60 wineserver -w >/dev/null 2>&1 || true
  if ! grep -q '^"a:"="floppy"' "$WINEPREFIX/system.reg"; then
    say "the Wine settings did not reach the registry"
    exit 1
  fi
  echo "$stamp" >"$marker"
fi

# --- floppy drives ---------------------------------------------------------
eject_all
ln -sfn "$floppy_dir/a" "$WINEPREFIX/dosdevices/a:"
ln -sfn "$floppy_dir/b" "$WINEPREFIX/dosdevices/b:"

# --- persistent Wine server (reads the drive types as it starts) -----------
wineserver -p 9>&- </dev/null >/dev/null 2>&1
server_started=1
# The first program starts Wine's services and the virtual desktop; the
# keeper holds the desktop open until the end, so that the tests neither pay
# for starting it nor wait for it to close (which holds their output pipes).
ready_file="$WINEPREFIX/drive_c/testenv/desktop-ready"
rm -f "$ready_file"
wine 'C:\testenv\desktop-keeper.exe' 'C:\testenv\desktop-ready' 9>&- </dev/null >"$log_dir/keeper.log" 2>&1 &
for _ in $(seq 600); do
  [ -e "$ready_file" ] && break
  sleep 0.1
done
if [ ! -e "$ready_file" ]; then
  say "Wine does not start programs or its desktop; see $log_dir/keeper.log"
  exit 1
fi

# --- the command -----------------------------------------------------------
set +e
"$@" 9>&- <&0 &
child_pid=$!
wait "$child_pid"
status=$?
child_pid=
exit "$status"
