#!/usr/bin/env bash
# Writes the seed corpora of the fuzz targets (fuzz/corpus/TARGET/) from the
# shipped data files, the test fixtures and the generated case files. The
# corpora are committed; run this again after a file format changes. Entries
# the fuzzers added (and findings kept as corpus entries) are left in place.
#   scripts/fuzz-seeds.sh [FUZZ_BUILD_DIR]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build-fuzz}"
corpus="$top/fuzz/corpus"
data="$top/data"
tests="$top/tests"

seed() {  # seed TARGET NAME FILE...: the files joined as one entry
  local target="$1" name="$2"; shift 2
  mkdir -p "$corpus/$target"
  cat "$@" > "$corpus/$target/seed_$name"
}
seed_with_year() {  # seed_with_year TARGET NAME YEAR FILE: the year's byte, then the file
  mkdir -p "$corpus/$1"
  { printf "\\$(printf '%03o' $(( $3 - 1979 )))"; cat "$4"; } > "$corpus/$1/seed_$2"
}

# Case files: the fixtures, the cases the transcripts open, the generated
# cases; some of them followed by a law-change file.
gen="$(mktemp -d)"
trap 'rm -rf "$gen"' EXIT
"$build/fuzz/calcorin-seed-case-files" "$gen"
for f in "$tests"/casedata/fixtures/*.case "$tests"/*/transcripts/*.files/*.case "$gen"/*.case; do
  seed fuzz_case_file "$(basename "$f" .case)" "$f"
done
marker="$(mktemp)"; printf '@@lawchg\n' > "$marker"
i=0
for law in "$data/lawchg.dat" "$tests"/*/transcripts/*.files/lawchg.dat; do
  i=$((i + 1))
  seed fuzz_case_file "maximum_earner_under_law_$i" "$gen/generated_maximum_earner_62.case" "$marker" "$law"
  seed fuzz_law_change "lawchg_$i" "$law"
done
rm -f "$marker"

# Reference files.
for y in 97 98 110 126; do
  seed_with_year fuzz_historical_amounts "awbi$y" $((1900 + y)) "$data/awbi$y.dat"
  seed_with_year fuzz_titles "titles$y" $((1900 + y)) "$data/titles$y.dat"
done
seed fuzz_comp_year baseyear "$data/baseyear.dat"
i=0
for f in "$tests"/*/transcripts/*.files/baseyear.dat; do i=$((i + 1)); seed fuzz_comp_year "baseyear_$i" "$f"; done
seed fuzz_configuration config "$data/config.dat"
i=0
for f in "$tests"/*/transcripts/*.files/config.dat; do i=$((i + 1)); seed fuzz_configuration "config_$i" "$f"; done
seed fuzz_field_office fo "$data/fo.dat"

# Keystrokes: every transcript's keys that name no path.
for f in "$tests"/*/transcripts/*.keys; do
  grep -q / "$f" || seed fuzz_keystrokes "$(basename "$f" .keys)" "$f"
done
du -sh "$corpus"
