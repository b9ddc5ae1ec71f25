#!/usr/bin/env bash
# Builds the fuzz targets with clang into the folder given (build-fuzz by
# default): scripts/fuzz-build.sh [FOLDER]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build-fuzz}"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCALCORIN_FUZZ=ON -DCALCORIN_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${CALCORIN_JOBS:-$(nproc 2>/dev/null || echo 2)}" >/dev/null
