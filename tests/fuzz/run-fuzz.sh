#!/bin/sh
# Runs one fuzz target on its seed corpus without writing into it: new
# inputs go to a scratch corpus, crash files next to it.
# Usage: run-fuzz.sh TARGET SEED_DIR WORK_DIR [libFuzzer options...]
set -eu
target=$1 seeds=$2 work=$3
shift 3
mkdir -p "$work/corpus" "$work/crashes"
exec "$target" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$work/crashes/" "$@" "$work/corpus" "$seeds"
