#!/usr/bin/env bash
# Builds everything and runs every test: once in the ordinary build, once
# with AddressSanitizer and UBSan, which catch any read or write outside a
# record's fields, and once with ThreadSanitizer, which catches any write that
# calculations on two threads share (it cannot be linked with the others).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
bash "$top/scripts/ensure-tools.sh"
jobs="$(nproc 2>/dev/null || echo 2)"

run_suite() {
  local dir="$1"; shift
  cmake -S "$top" -B "$dir" -G Ninja -DCALCORIN_TESTS=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

run_suite "$top/build"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  run_suite "$top/build-sanitize" -DCALCORIN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
TSAN_OPTIONS=halt_on_error=1 \
  run_suite "$top/build-tsan" -DCALCORIN_TSAN=ON -DCMAKE_BUILD_TYPE=Debug
