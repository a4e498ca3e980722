#!/bin/bash
# run-tests.sh [BUILD_DIR]: the whole test run. Installs what is missing,
# configures and builds into BUILD_DIR (default: build), and runs every test
# with ctest inside the test environment (tools/testenv/testenv.sh).
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:-build}
cores=$(nproc)

"$source_dir/tools/install-deps.sh"
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-i686.cmake"
cmake --build "$build_dir" -j"$cores"
exec "$source_dir/tools/testenv/testenv.sh" "$build_dir" -- \
  ctest --test-dir "$build_dir" --output-on-failure -j"$cores"
