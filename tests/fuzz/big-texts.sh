#!/usr/bin/env bash
# Feeds ldfo-calc one huge field text (C1; the other five are the defaults)
# through --stdin, since one argument is limited to 128 KiB on Linux, and
# prints the answer's first and last bytes, the median CPU time (user and
# system), the median wall time and the peak memory of three runs.
# Usage: big-texts.sh LDFO_CALC [SIZES...]
set -euo pipefail
calc=$1
shift
sizes=${*:-100000 1000000 10000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%-7s %9s %5s %6s %7s %9s  %s\n' kind bytes exit cpu_s wall_s maxrss_kb answer
for n in $sizes; do
  for kind in digits zeros22 spaces commas random; do
    /usr/bin/python3 - "$kind" "$n" > "$work/in" <<'PY'
import random, sys
kind, n = sys.argv[1], int(sys.argv[2])
text = {
    "digits": lambda: (b"1234567890" * (n // 10 + 1))[:n],
    "zeros22": lambda: b"0" * (n - 2) + b"22",
    "spaces": lambda: b" " * n,
    "commas": lambda: b"," * n,
    "random": lambda: random.Random(n).randbytes(n).replace(b"\n", b"\r"),
}[kind]()
sys.stdout.buffer.write(text + b"\n820\n330\n6,3\n8862,531\n8866,043\n")
PY
    times=()
    for run in 1 2 3; do
      status=0
      /usr/bin/time -v -o "$work/time" "$calc" --stdin < "$work/in" > "$work/out" 2>&1 || status=$?
      times+=("$(awk -F': ' '/User time|System time/ {cpu += $2}
        /Elapsed/ {split($2, t, ":"); wall = t[1] * 60 + t[2]}
        /Maximum resident/ {rss = $2} END {printf "%.2f %.2f %d", cpu, wall, rss}' "$work/time")")
    done
    cpu=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 2p | cut -d' ' -f1)
    wall=$(printf '%s\n' "${times[@]}" | sort -k2 -n | sed -n 2p | cut -d' ' -f2)
    rss=$(printf '%s\n' "${times[@]}" | cut -d' ' -f3 | sort -n | tail -1)
    answer=$(head -c 40 "$work/out" | tr -c '[:print:]' '?')
    tailtext=$(tail -c 42 "$work/out" | tr -c '[:print:]' '?')
    printf '%-7s %9d %5d %6s %7s %9s  %s ... %s (%d bytes)\n' "$kind" "$n" "$status" "$cpu" "$wall" "$rss" \
      "$answer" "$tailtext" "$(wc -c < "$work/out")"
  done
done
