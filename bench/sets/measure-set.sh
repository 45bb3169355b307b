#!/usr/bin/env bash
# Crystal sets, measured in one run: rows per second beside the single road,
# peak memory of streaming 1,000 and 1,000,000 rows, and matching.
# Usage: bench/sets/measure-set.sh [BUILD_DIR]   (default build/)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
bin=${1:-$top/build}/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== road_benchmark and set_benchmark, medians of 5 (CPU time matters on a shared machine)"
nice "$bin/road_benchmark" --benchmark_filter=WholeCommand --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep median
nice "$bin/set_benchmark" --benchmark_filter='SingleRoad|StreamRows|StreamMotionalRows' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep median

echo "== ldfo-calc set: peak RSS streaming"
for rows in 1000 1000000; do
  "$bin/make-set-table" "$rows" > "$work/set.csv"
  /usr/bin/time -f "$rows rows: %e s wall, %U s user, peak RSS %M KB" \
    "$bin/ldfo-calc" set "$work/set.csv" > /dev/null
done

echo "== ldfo-calc set --match=8 --ld-tolerance=3, and how it grows"
for rows in 25000 50000 100000 200000; do
  "$bin/make-set-table" "$rows" > "$work/set.csv"
  /usr/bin/time -f "$rows crystals: %e s wall, %U s user, peak RSS %M KB" \
    "$bin/ldfo-calc" set --match=8 --ld-tolerance=3 --groups "$work/set.csv" > "$work/groups.csv"
  echo "  $(($(wc -l < "$work/groups.csv") - 1)) groups"
done
nice "$bin/set_benchmark" --benchmark_filter='Match' 2>/dev/null | grep Match
