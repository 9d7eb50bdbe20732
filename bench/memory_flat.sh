#!/usr/bin/env bash
# Peak memory of a short and a long autoplay run: a long run must not keep
# what it no longer needs, so its peak should stay within 10% of the short
# one's. Usage: bench/memory_flat.sh [path/to/fennoclide] [seed]
# (default build/default/app/fennoclide, seed 1). Exits 1 when the long run
# peaks more than 10% above the short one.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/default/app/fennoclide}
seed=${2:-1}
if [ ! -x "$bin" ]; then
  echo "memory_flat: no executable at $bin (cmake --preset default && cmake --build --preset default)" >&2
  exit 2
fi
if [ ! -x /usr/bin/time ]; then
  echo "memory_flat: /usr/bin/time is missing (bash scripts/install-deps)" >&2
  exit 2
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Runs the autoplay for $1 levels; prints "<peak KB> <levels played> <frames>".
measure() {
  local levels=$1
  # The autoplay exits 1 when a race jams; the memory figure still counts.
  /usr/bin/time -v "$bin" --headless --seed "$seed" --levels "$levels" >"$out/stdout" 2>"$out/time" || true
  local peak played frames
  peak=$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): //p' "$out/time")
  played=$(grep -c '^level ' "$out/stdout" || true)
  frames=$(sed -n 's/^fennoclide: \([0-9]*\) frames.*/\1/p' "$out/stdout")
  if [ -z "$peak" ]; then
    echo "memory_flat: no figure from /usr/bin/time for --levels $levels" >&2
    exit 2
  fi
  echo "$peak $played ${frames:-0}"
}

read -r short_kb short_played short_frames < <(measure 3)
read -r long_kb long_played long_frames < <(measure 20)

awk -v s="$short_kb" -v sp="$short_played" -v sf="$short_frames" \
    -v l="$long_kb" -v lp="$long_played" -v lf="$long_frames" 'BEGIN {
  printf "%-12s %8s %8s %10s\n", "run", "peak MB", "levels", "frames"
  printf "%-12s %8.1f %8d %10d\n", "--levels 3", s / 1024, sp, sf
  printf "%-12s %8.1f %8d %10d\n", "--levels 20", l / 1024, lp, lf
  growth = (l - s) * 100 / s
  printf "growth: %+.1f%% (goal: within 10%%)\n", growth
  if (lp < 20) printf "note: the long run stopped after %d levels (a race was given up)\n", lp
  exit growth > 10 ? 1 : 0
}'
