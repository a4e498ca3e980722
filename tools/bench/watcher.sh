# Sourced by the benchmarks: WATCH.exe (StartupWatch.cpp), which closes each
# newly shown window of the given captions and notes its times in
# DIR/watch.csv, until DIR/watch.stop exists.
#
#   start_watcher WATCH_EXE DIR CAPTION...   starts it, once it watches
#   watched_shown DIR                        its lines of windows shown (it
#                                            also notes when a closed one
#                                            has gone: ",gone,")
#   stop_watcher DIR                         stops it and waits for it

start_watcher() {
  local exe=$1 dir=$2
  shift 2
  rm -f "$dir/watch.csv" "$dir/watch.stop"
  wine "$exe" "$(winepath -w "$dir/watch.csv")" "$(winepath -w "$dir/watch.stop")" "$@" &
  watcher_pid=$!
  # It makes its results file when it starts watching.
  for _ in $(seq 300); do
    [ -e "$dir/watch.csv" ] && return 0
    sleep 0.1
  done
  echo "$(basename "$0"): WATCH.exe did not start" >&2
  exit 1
}

watched_shown() { grep -v ',gone,' "$1/watch.csv" || true; }

stop_watcher() {
  touch "$1/watch.stop"
  wait "$watcher_pid" || true
}
