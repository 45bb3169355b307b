#!/usr/bin/env bash
# Times exec to first painted frame of window programs, interleaved
# (A B A B ...), under a private Xvfb with openbox and a D-Bus session bus.
#
#   measure.sh BUILD_DIR RUNS NAME 'COMMAND' [NAME 'COMMAND' ...]
#
# A COMMAND may start with VAR=value words, which set its environment.
# Prints each run, then per program the medians of the time to the first
# frame and of the CPU time, their ratios to the last program's, and the
# peak memory.
set -euo pipefail
build=$(cd "$1" && pwd)
watch=$build/bin/first-frame-watch
[ -x "$watch" ] || { echo "measure.sh: build the target first-frame-watch in $build first" >&2; exit 2; }

if [ -z "${MEASURE_IN_SESSION:-}" ]; then
  MEASURE_IN_SESSION=1 exec "$(dirname "$0")/../../tools/x-session.sh" "$0" "$@"
fi

shift
runs=$1; shift
names=(); commands=()
while [ $# -ge 2 ]; do names+=("$1"); commands+=("$2"); shift 2; done
point=(97 51 00ffff)  # inside Edit5: cyan once the window has painted its fields
results=$(mktemp)
marks=$(mktemp)
for round in $(seq 0 "$runs"); do  # round 0 warms the caches and the bus up and is not counted
  for i in "${!names[@]}"; do
    read -ra words <<<"${commands[$i]}"
    assignments=(QT_QPA_PLATFORM=xcb)
    while [[ ${words[0]} =~ ^[A-Za-z_][A-Za-z0-9_]*= ]]; do assignments+=("${words[0]}"); words=("${words[@]:1}"); done
    line=$(env "${assignments[@]}" "$watch" "${point[@]}" "${words[@]}" 2>"$marks") || line=" failed"
    # steps a program timed itself ("  12.3 ms  step name", see BareWindow.cpp)
    line+=$(sed -nE 's/^ *([0-9.]+) ms  ([a-z_]+)$/ \2_ms=\1/p; s/^ *([0-9]+) faults  ([a-z_]+)$/ \2_faults=\1/p' "$marks" | tr -d '\n')
    [ "$round" -eq 0 ] && continue
    echo "${names[$i]} $line" | tee -a "$results"
  done
done
rm -f "$marks"
echo "--- medians of $runs runs each (ratios to ${names[-1]})"
awk -v order="${names[*]}" '
  function median(name, key,   i, j, k, a, c) {
    c = n[name, key]; for (i = 1; i <= c; i++) a[i] = v[name, key, i]
    for (i = 2; i <= c; i++) { k = a[i]; for (j = i - 1; j >= 1 && a[j] > k; j--) a[j + 1] = a[j]; a[j + 1] = k }
    return c == 0 ? 0 : c % 2 ? a[(c + 1) / 2] : (a[c / 2] + a[c / 2 + 1]) / 2 }
  $2 != "failed" { for (f = 2; f <= NF; f++) { split($f, kv, "="); if (!((kv[1]) in seen)) { seen[kv[1]] = 1; keys[++nk] = kv[1] }
                                                v[$1, kv[1], ++n[$1, kv[1]]] = kv[2] } }
  END { count = split(order, names, " "); last = names[count]
        for (i = 1; i <= count; i++) {
          printf "%-20s first frame %6.1f ms (x%.2f)  cpu %6.1f ms (x%.2f)  peak %5.1f MiB  faults %5d  [%d runs]\n",
                 names[i], median(names[i], "first_frame_ms"), median(names[i], "first_frame_ms") / median(last, "first_frame_ms"),
                 median(names[i], "cpu_ms"), median(names[i], "cpu_ms") / median(last, "cpu_ms"),
                 median(names[i], "peak_kib") / 1024, median(names[i], "page_faults"), n[names[i], "first_frame_ms"]
          for (k = 1; k <= nk; k++) if (keys[k] !~ /^(first_frame_ms|map_ms|cpu_ms|peak_kib|page_faults)$/ && n[names[i], keys[k]])
            printf "%-20s   %-24s %7.1f\n", "", keys[k], median(names[i], keys[k]) } }' "$results"
failures=$(grep -c ' failed$' "$results" || true)
rm -f "$results"
[ "$failures" -eq 0 ] || { echo "measure.sh: $failures runs did not paint" >&2; exit 1; }
