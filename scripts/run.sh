#!/usr/bin/env bash
# Builds the program and starts it in the working folder run/, which is
# seeded from data/ on first use so that the shipped reference files under
# version control are never rewritten.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
bash "$top/scripts/ensure-tools.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCALCORIN_TESTS=OFF >/dev/null
cmake --build "$top/build" --target calcorin >/dev/null
mkdir -p "$top/run"
for f in "$top"/data/*; do
  [ -f "$f" ] || continue
  [ -e "$top/run/$(basename "$f")" ] || cp "$f" "$top/run/"
done
cd "$top/run"
exec "$top/build/calcorin"
