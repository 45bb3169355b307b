#!/usr/bin/env bash
# Times a click on "Расчёт" to the repainted result box in ldfo, each run in
# a fresh ldfo (the first result is the one that changes the box), under a
# private X session.
#   measure-click.sh BUILD_DIR RUNS
set -euo pipefail
build=$(cd "$1" && pwd)
if [ -z "${MEASURE_IN_SESSION:-}" ]; then
  MEASURE_IN_SESSION=1 exec "$(dirname "$0")/../../tools/x-session.sh" "$0" "$@"
fi
runs=$2
times=()
for _ in $(seq "$runs"); do
  QT_QPA_PLATFORM=xcb "$build/bin/ldfo" & ldfo=$!
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$ldfo" 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.05
  done
  sleep 0.3  # let the first frames settle
  # Button2 at 472,336 (57x25); Memo1 at 8,336 (457x25)
  line=$("$build/bin/click-to-paint" "$window" 500 348 10 338 453 21) || line=failed
  echo "$line"
  times+=("${line#*=}")
  kill "$ldfo"; wait "$ldfo" 2>/dev/null || true
done
printf '%s\n' "${times[@]}" | grep -v failed | sort -n | awk '{ a[++n] = $1 } END { printf "--- median click to painted result %.2f ms over %d runs\n", n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2, n }'
! printf '%s\n' "${times[@]}" | grep -q failed
