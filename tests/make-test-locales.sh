#!/usr/bin/env bash
# Compiles the locales the decimal-separator tests read into the folder $1,
# for use as LOCPATH, so the tests need no system-wide locale set-up.
set -euo pipefail
out=$1
mkdir -p "$out"
for name in ru_RU ps_AF; do
  [ -d "$out/$name.UTF-8" ] || localedef -i "$name" -f UTF-8 "$out/$name.UTF-8" 2>/dev/null || [ -d "$out/$name.UTF-8" ]
done
