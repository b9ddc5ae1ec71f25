#!/usr/bin/env bash
# Explores one fuzz target for longer, with a fresh seed:
#   scripts/fuzz.sh TARGET SECONDS [EXTRA LIBFUZZER OPTIONS...]
#   scripts/fuzz.sh all SECONDS      every target in turn
# TARGET is one of the fuzz_* programs of fuzz/ (fuzz_case_file,
# fuzz_law_change, fuzz_keystrokes, fuzz_historical_amounts, fuzz_comp_year,
# fuzz_configuration, fuzz_field_office, fuzz_titles). New inputs go to
# build-fuzz/explore/TARGET (copy the ones worth keeping into
# fuzz/corpus/TARGET); a finding is written to build-fuzz/findings/ and the
# run stops with a failure. Each finding becomes a corpus entry and a
# regression test with its minimal input as a fixture.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -lt 2 ]; then
  echo "usage: $0 TARGET|all SECONDS [libFuzzer options...]" >&2
  exit 2
fi
target="$1" seconds="$2"; shift 2
build="$top/build-fuzz"
bash "$top/scripts/fuzz-build.sh" "$build"
# The targets write their files into scratch folders under TMPDIR; a memory
# file system, where there is one, keeps that from costing disk writes.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
targets=("$target")
[ "$target" = all ] && targets=($(cd "$build/fuzz" && ls fuzz_* | sort))
for t in "${targets[@]}"; do
  [ -x "$build/fuzz/$t" ] || { echo "No fuzz target $t" >&2; exit 2; }
  mkdir -p "$build/explore/$t" "$build/findings"
  echo "== $t for $seconds s"
  (cd "$build/findings" &&
    "$build/fuzz/$t" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/findings/$t-" \
      "$@" "$build/explore/$t" "$top/fuzz/corpus/$t")
done
