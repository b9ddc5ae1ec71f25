#!/usr/bin/env bash
# The short fuzzing pass of CI: every committed corpus replayed, then every
# target run from its corpus with a fixed seed and a fixed number of runs, so
# that the same commit always gives the same verdict. Fails on any finding
# (a crash, a sanitizer report, a property that does not hold, a timeout).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$top/build-fuzz"
seed=13
# Runs of each target: a few seconds each on one core (the loaders run far
# faster than a whole calculation or a keystroke session).
declare -A runs=([fuzz_case_file]=40000 [fuzz_law_change]=40000 [fuzz_keystrokes]=1500)
default_runs=100000
probe="$(mktemp -d)"
if ! command -v clang++ >/dev/null 2>&1 ||
   ! echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
       clang++ -x c++ -fsanitize=fuzzer - -o "$probe/probe" >/dev/null 2>&1; then
  rm -rf "$probe"
  echo "Fuzzing pass skipped: clang with libFuzzer is not installed (scripts/ensure-tools.sh installs it)."
  exit 0
fi
rm -rf "$probe"
bash "$top/scripts/fuzz-build.sh" "$build"
# The targets write their files into scratch folders under TMPDIR; a memory
# file system, where there is one, keeps that from costing disk writes.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Without address-space randomisation where the machine allows it: addresses
# reach the comparisons the fuzzer learns from, so a run with a fixed seed
# repeats exactly only when they are the same each time.
fixed=()
if command -v setarch >/dev/null 2>&1 && setarch "$(uname -m)" -R true 2>/dev/null; then
  fixed=(setarch "$(uname -m)" -R)
fi
findings="$build/findings"
mkdir -p "$findings"
failed=()
for t in $(cd "$build/fuzz" && ls fuzz_* | sort); do
  corpus="$top/fuzz/corpus/$t"
  [ -d "$corpus" ] || { echo "No corpus for $t" >&2; failed+=("$t"); continue; }
  # -reload=0: the corpus is read once, not again every second.
  options=(-timeout=10 -rss_limit_mb=2048 -reload=0 -artifact_prefix="$findings/$t-")
  echo "== $t: replaying $(ls "$corpus" | wc -l) corpus entries"
  if ! "${fixed[@]}" "$build/fuzz/$t" "${options[@]}" -runs=0 "$corpus" >"$work/$t.replay.log" 2>&1; then
    tail -40 "$work/$t.replay.log"
    failed+=("$t (corpus)")
    continue
  fi
  # A copy of the corpus, so that the run neither grows the committed one
  # nor depends on what an earlier run added.
  # Copied in the order of their names: the fuzzer takes inputs of one size
  # in the order the folder lists them.
  mkdir "$work/$t.corpus"
  (cd "$corpus" && find . -maxdepth 1 -type f -printf '%f\n' | LC_ALL=C sort | while read -r f; do
     cp "$f" "$work/$t.corpus/$f"; done)
  n="${runs[$t]:-$default_runs}"
  echo "== $t: $n runs, seed $seed"
  if ! "${fixed[@]}" "$build/fuzz/$t" "${options[@]}" -seed="$seed" -runs="$n" "$work/$t.corpus" \
      >"$work/$t.run.log" 2>&1; then
    tail -40 "$work/$t.run.log"
    failed+=("$t")
  else
    # The coverage reached, to compare one run of a commit with another.
    grep -E '^#[0-9]+[[:space:]]+DONE' "$work/$t.run.log" | sed -E 's/ exec\/s: [0-9]+//; s/ rss: [0-9]+Mb//; s/^/   /'
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]} (inputs in $findings)" >&2
  exit 1
fi
echo "Fuzzing: no finding."
