#!/usr/bin/env bash
# Soak: plays many seeds of several levels each, one autoplay process per
# seed, in parallel, and prints the wins, losses and unfinished races, with
# the snow races apart. Exits 1 when a race was left unfinished.
# Usage: scripts/soak.sh [seeds (50)] [levels per seed (5)] [parallel runs (all cores)]
# Env FENNOCLIDE: the executable (default build/default/app/fennoclide).
# Env SOAK_LINES: a file to keep every seed's lines in (seed order).
# Env SOAK_SETTINGS: a settings file every run is given (--settings).
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=${1:-50}
levels=${2:-5}
jobs=${3:-$(nproc)}
bin=${FENNOCLIDE:-build/default/app/fennoclide}
if [ ! -x "$bin" ]; then
  echo "soak: no executable at $bin (cmake --preset default && cmake --build --preset default)" >&2
  exit 2
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# One seed's level lines, in out/<seed>.txt; the exit code is not the
# figure (an unfinished race exits 1), the lines are.
extra=""
[ -n "${SOAK_SETTINGS:-}" ] && extra="--settings '$SOAK_SETTINGS'"
seq 1 "$seeds" | xargs -P "$jobs" -I{} sh -c \
  "'$bin' --headless --seed {} --levels $levels $extra 2>/dev/null | grep '^level ' > '$out/{}.txt' || true"

for s in $(seq 1 "$seeds"); do sed "s/^/seed $s /" "$out/$s.txt"; done > "$out/all"
[ -n "${SOAK_LINES:-}" ] && cp "$out/all" "$SOAK_LINES"
count() { grep -c -- "$1" "$out/all" || true; }
races=$(grep -c '' "$out/all" || true)
wins=$(count 'result win$')
losses=$(count 'result loss$')
unfinished=$(count 'result unfinished$')
snow=$(count 'snow race yes')
snowWins=$(grep 'snow race yes' "$out/all" | grep -c 'result win$' || true)
printf 'seeds %d  levels each %d  races %d\n' "$seeds" "$levels" "$races"
printf 'wins %d  losses %d  unfinished %d\n' "$wins" "$losses" "$unfinished"
printf 'snow races %d  won %d\n' "$snow" "$snowWins"
# Same seeds and levels, same game: same digest.
printf 'digest %s\n' "$(sha256sum < "$out/all" | cut -c1-16)"
if [ "$unfinished" -gt 0 ]; then
  echo "unfinished races:"
  grep 'result unfinished$' "$out/all" | sed 's/^/  /'
  exit 1
fi
