#!/usr/bin/env bash
# Times calcorin-batch on N ordinary case files made up from a fixed seed
# (old-age, survivor and disability cases, earnings over 10 to 45 years,
# written by the program's own case-file writer) against a plain read of the
# same files (cat to /dev/null), in one run, and prints both times and their
# ratio. A timing, never a test:
#
#   bash scripts/bench.sh [N] [THREADS]      (defaults: 100000 cases, 1 thread)
#
# Each time is the median of RUNS runs (the environment variable, 3 unless
# set): the machines are shared, and one run says little.
# THREADS may be a list, 1,2,4,8: the batch is then timed with each count on
# the same files, in rounds that take every count in turn, and each line
# also gives the speed-up over the first count and its share of linear. The
# load average after each count's last run says how busy the machine was
# (other work shares its cores).
# Beside each count of threads the script also times a plain read of the
# same files by as many threads, each file opened, read whole and closed as
# the batch reads its case files (calcorin-read-bench, the listing of the
# folder apart): how far the reading alone, most of a batch run's time, goes
# faster with more threads on this machine.
# BATCH names another calcorin-batch to time on the same files (an earlier
# build, say); without it the one built here in build-bench is timed.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
count="${1:-100000}"
thread_list="${2:-1}"
build="$top/build-bench"
batch="${BATCH:-$build/calcorin-batch}"

bash "$top/scripts/ensure-tools.sh"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALCORIN_TESTS=OFF >/dev/null
cmake --build "$build" -j 4 --target calcorin-batch calcorin-case-files calcorin-read-bench >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/calcorin-case-files" "$top/data" "$work/cases" "$count" 1997
# The new files are written out to the disk before anything is timed: their
# writing out would otherwise run beside the timings and take the cores.
sync

runs="${RUNS:-3}"

seconds_of_one() {
  local start end
  # The rows of the run before are removed untimed: removing a file of tens
  # of megabytes takes the file system a while, and is none of the run's.
  rm -f "$work/rows.out"
  sync
  start="$(date +%s.%N)"
  "$@"
  end="$(date +%s.%N)"
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f\n", b - a }'
}

# The median of $runs runs of the command.
seconds_of() {
  local k
  for ((k = 0; k < runs; k++)); do seconds_of_one "$@"; done |
    sort -g | awk '{ t[NR] = $1 } END { printf "%.6f", NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'
}

read_files() { find "$work/cases" -type f -exec cat {} + > /dev/null; }
run_batch() {
  "$batch" --quiet --threads "$1" --data "$top/data" "$work/cases" > "$work/rows.out" || true
}

# Both read the files from the page cache: read them once first.
read_files
cat_time="$(seconds_of read_files)"
printf 'cat to /dev/null: %8.3f s  (%d files, %s cores, load average %s, median of %d runs)\n' \
  "$cat_time" "$count" "$(nproc)" "$(cut -d' ' -f1-3 /proc/loadavg)" "$runs"

# The batch and the plain read are timed in rounds: each round times every
# count of threads once, one after the other, so that a change in the
# machine's speed in the course of the runs weighs on every count alike and
# the speed-ups compare like with like. Each figure is the median of its
# $runs rounds.
median_of_file() {
  sort -g "$1" | awk '{ t[NR] = $1 } END { printf "%.6f", NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'
}
IFS=',' read -r -a counts <<< "$thread_list"
for ((round = 0; round < runs; round++)); do
  for threads in "${counts[@]}"; do
    seconds_of_one run_batch "$threads" >> "$work/batch.$threads"
    printf '%d %d %s\n' "$(wc -l < "$work/rows.out")" "$(grep -vc '"message_number":null' "$work/rows.out" || true)" \
      "$(cut -d' ' -f1-3 /proc/loadavg)" > "$work/rows.$threads"
    "$build/calcorin-read-bench" "$work/cases" "$threads" >> "$work/read.$threads"
  done
done

first_time=""
first_threads=""
first_read=""
for threads in "${counts[@]}"; do
  batch_time="$(median_of_file "$work/batch.$threads")"
  read -r rows failed load < "$work/rows.$threads"
  printf 'cases:            %d (%d rows, %d with a message), %d thread(s), %s cores\n' \
    "$count" "$rows" "$failed" "$threads" "$(nproc)"
  printf 'calcorin-batch:   %8.3f s  (%.0f cases per second, load average %s)\n' "$batch_time" \
    "$(awk -v n="$count" -v t="$batch_time" 'BEGIN { print n / t }')" "$load"
  printf 'ratio:            %8.2f\n' "$(awk -v a="$batch_time" -v b="$cat_time" 'BEGIN { print a / b }')"
  read_time="$(median_of_file "$work/read.$threads")"
  printf 'plain read:       %8.3f s  (%d thread(s), the listing apart)\n' "$read_time" "$threads"
  if [ -z "$first_time" ]; then
    first_time="$batch_time"
    first_threads="$threads"
    first_read="$read_time"
  else
    awk -v a="$first_time" -v b="$batch_time" -v p="$first_threads" -v q="$threads" \
      'BEGIN { s = a / b; printf "speed-up:         %8.2f over %d thread(s), %.0f%% of linear\n", s, p, 100 * s * p / q }'
    awk -v a="$first_read" -v b="$read_time" -v p="$first_threads" -v q="$threads" \
      'BEGIN { s = a / b; printf "plain read:       %8.2f over %d thread(s), %.0f%% of linear\n", s, p, 100 * s * p / q }'
  fi
done
