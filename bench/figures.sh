#!/usr/bin/env bash
# Measures the game's speed figures in one run and prints each beside its
# goal and in floor units: the figure's time over the time of 10,000 virtual
# calls to heap objects, measured in the same run. Each figure is the median
# of FIGURES_REPS runs (default 3). The goals are for information: the script
# fails only when a figure cannot be measured.
# Usage: bench/figures.sh [build dir] (default build/default; build it with
# cmake --preset default && cmake --build --preset default).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
reps=${FIGURES_REPS:-3}
for exe in bench/figures_bench bench/engine_frame_bench app/fennoclide; do
  if [ ! -x "$build/$exe" ]; then
    echo "figures: no executable at $build/$exe (cmake --preset default && cmake --build --preset default)" >&2
    exit 2
  fi
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Google Benchmark's JSON, medians only, to $1.json.
bench() {
  local name=$1
  shift
  "$build/bench/$name" --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/$name.json" --benchmark_out_format=json "$@" >"$out/$name.txt" 2>&1 || {
    cat "$out/$name.txt" >&2
    echo "figures: $name failed" >&2
    exit 2
  }
}

# Prints field $3 of the median of benchmark $2 in file $1 (times in us);
# with one repetition there is no median, only the run.
field() {
  awk -v want="$2" -v key="$3" '
    function num(s) { gsub(/[",]/, "", s); return s + 0 }
    /"name":/ { n = $2; gsub(/[",]/, "", n); inside = (n == want "_median" || n == want) }
    inside && /"time_unit":/ { u = $2; gsub(/[",]/, "", u) }
    inside && $1 == "\"" key "\":" { v = num($2); found = 1 }
    inside && /^ *}/ { if (found) { done = 1; exit } }
    END {
      if (!found) exit 1
      if (key == "real_time" || key == "cpu_time") v *= (u == "ns" ? 1e-3 : (u == "ms" ? 1e3 : (u == "s" ? 1e6 : 1)))
      printf "%.6g\n", v
    }' "$1" || { echo "figures: no $3 for $2 in $1" >&2; exit 2; }
}

echo "figures: floor, resting blocks, first race (figures_bench)..." >&2
bench figures_bench
echo "figures: 10,000 updating behaviours (engine_frame_bench)..." >&2
bench engine_frame_bench --benchmark_filter='^BM_FrameWithUpdatingBehaviours/10000$'
echo "figures: headless --levels 3 --seed 1 (fennoclide)..." >&2
rates=()
for ((i = 0; i < reps; i++)); do
  t0=$(date +%s%N)
  # Exits 1 when a race was given up; the speed still counts.
  "$build/app/fennoclide" --headless --levels 3 --seed 1 >"$out/run.txt" 2>/dev/null || true
  t1=$(date +%s%N)
  game=$(sed -n 's/^fennoclide: [0-9]* frames (\([0-9.]*\) s of game time).*/\1/p' "$out/run.txt")
  if [ -z "$game" ]; then
    echo "figures: fennoclide printed no frame count" >&2
    exit 2
  fi
  rates+=("$(awk -v g="$game" -v a="$t0" -v b="$t1" 'BEGIN { printf "%.6g", g / ((b - a) / 1e9) }')")
done
headless=$(printf '%s\n' "${rates[@]}" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')

fb=$out/figures_bench.json
floor=$(field "$fb" BM_FloorVirtualCalls real_time)
behaviours=$(field "$out/engine_frame_bench.json" BM_FrameWithUpdatingBehaviours/10000 real_time)
race=$(field "$fb" BM_FirstRaceSeed1/iterations:1/manual_time us_per_frame)
race_frames=$(field "$fb" BM_FirstRaceSeed1/iterations:1/manual_time frames)
race_game=$(field "$fb" BM_FirstRaceSeed1/iterations:1/manual_time game_s)
blocks0=$(field "$fb" BM_RestingBlocks/0 real_time)
blocks=$(field "$fb" BM_RestingBlocks/4000 real_time)

awk -v floor="$floor" -v beh="$behaviours" -v race="$race" -v rf="$race_frames" -v rg="$race_game" \
    -v b0="$blocks0" -v b="$blocks" -v hl="$headless" -v reps="$reps" 'BEGIN {
  row_fmt = "%-44s %-16s %-12s %-5s %9s\n"
  printf row_fmt, "figure", "value", "goal", "met", "/ floor"
  printf row_fmt, "floor: 10,000 virtual calls", sprintf("%.1f us", floor), "~12 us", "-", "1.0"
  printf row_fmt, "10,000 updating behaviours, a frame", sprintf("%.1f us", beh), "<= 45 us",
    (beh <= 45 ? "yes" : "no"), sprintf("%.1f", beh / floor)
  printf row_fmt, sprintf("first race of seed 1 (%d frames, %.1f s)", rf, rg), sprintf("%.3f ms/frame", race / 1000),
    "<= 0.15 ms", (race <= 150 ? "yes" : "no"), sprintf("%.1f", race / floor)
  added = b - b0
  printf row_fmt, "4,000 resting blocks, added to a frame", sprintf("%.2f ms", added / 1000), "<= 2 ms",
    (added <= 2000 ? "yes" : "no"), sprintf("%.1f", added / floor)
  # In floor units: the wall time of one 1/60 s frame of game time.
  printf row_fmt, "headless --levels 3 --seed 1", sprintf("%.1fx real time", hl), ">= 100x",
    (hl >= 100 ? "yes" : "no"), sprintf("%.1f", 1e6 / 60 / hl / floor)
  printf "floor: %.2f ns a call. Medians of %d runs. / floor: the figure as a time over the floor'"'"'s\n", floor / 10, reps
  printf "10,000 calls; for the headless run, the wall time of a 1/60 s game frame.\n"
}'
