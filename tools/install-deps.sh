#!/bin/bash
# Installs what building and testing need on Debian 12, as root or through
# sudo. Quiet and quick when everything is there already: it asks dpkg
# first and only then goes to the package archive.
set -euo pipefail

packages=(
  cmake make python3
  g++-mingw-w64-i686-posix mingw-w64-i686-dev binutils-mingw-w64-i686
  wine wine32:i386 wine64
  xvfb
  googletest
  fonts-liberation fonts-ipafont-gothic
  # testenv.sh: iconv (libc-bin), mount and flock (util-linux, mount),
  # sha256sum and timeout (coreutils) are part of every Debian system.
  libc-bin util-linux mount coreutils procps
)

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: run as root (or install sudo)" >&2
    exit 1
  fi
  as_root=(sudo)
fi

need_i386=0
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  need_i386=1
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done

if [ "$need_i386" -eq 0 ] && [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

export DEBIAN_FRONTEND=noninteractive
echo "install-deps: installing ${missing[*]}"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run() {
  if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "$@" >>"$log" 2>&1; then
    echo "install-deps: '$*' failed:" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
}
if [ "$need_i386" -eq 1 ]; then
  run dpkg --add-architecture i386
fi
run apt-get update
# With the recommended packages: Wine's X11 and font libraries are among them.
run apt-get install -y -o Dpkg::Use-Pty=0 "${missing[@]}"
echo "install-deps: done"
