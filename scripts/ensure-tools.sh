#!/usr/bin/env bash
# Installs the build tools a fresh machine lacks (C++ compiler, CMake, Ninja,
# GoogleTest, Google Benchmark, and clang with libFuzzer's runtime for the
# fuzz targets), or says clearly what is missing.
set -euo pipefail

missing=()
command -v g++ >/dev/null 2>&1 || missing+=(g++)
command -v cmake >/dev/null 2>&1 || missing+=(cmake)
command -v ninja >/dev/null 2>&1 || missing+=(ninja-build)
[ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
[ -f /usr/include/benchmark/benchmark.h ] || missing+=(libbenchmark-dev)
# The fuzz targets need clang and libFuzzer's runtime; without them CI skips
# its fuzzing pass, so they are installed where possible and only reported
# otherwise.
optional=()
command -v clang++ >/dev/null 2>&1 || optional+=(clang)
compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a" >/dev/null || optional+=(libclang-rt-dev)
if [ ${#optional[@]} -ne 0 ] && { [ ${#missing[@]} -ne 0 ] || [ "$(id -u)" -eq 0 ]; }; then
  missing+=("${optional[@]}")
elif [ ${#optional[@]} -ne 0 ]; then
  echo "Without ${optional[*]} the fuzz targets are not built (for example: sudo apt-get install ${optional[*]})." >&2
fi

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
  echo "Installing ${missing[*]} ..."
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
else
  echo "This machine lacks: ${missing[*]}" >&2
  echo "Install them (for example: sudo apt-get install ${missing[*]}) and run the command again." >&2
  exit 1
fi
