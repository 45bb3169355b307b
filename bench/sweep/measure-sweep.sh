#!/usr/bin/env bash
# ldfo-calc sweep, measured: one 6401-point fit (sweep_benchmark, medians
# of 5), and 100 files of 1601 points through the command (wall time,
# median of 5 runs). Aims: 10 ms and 1 s.
# Usage: bench/sweep/measure-sweep.sh [BUILD_DIR]   (default build/; the test preset)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
bin=${1:-$top/build}/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== sweep_benchmark, medians of 5"
"$bin/sweep_benchmark" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null | grep median

echo "== ldfo-calc sweep: 100 files of 1601 points"
"$bin/sweep_example_files" "$work" 100 1601
times=()
for run in 1 2 3 4 5; do
  start=$(date +%s.%N)
  "$bin/ldfo-calc" sweep "$work"/*.s2p > "$work/table.csv"
  end=$(date +%s.%N)
  times+=("$(echo "$end - $start" | bc)")
done
printf '%s\n' "${times[@]}" | sort -n | sed -n '3p' | sed 's/^/median wall s: /'
echo "rows: $(($(wc -l < "$work/table.csv") - 1)), with a note: $(tail -n +2 "$work/table.csv" | grep -c ',[^,]\+$' || true)"
