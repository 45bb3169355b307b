#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build,
# then the calculation once more under AddressSanitizer and UBSan. Each tree
# is a preset of CMakePresets.json.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" test
ctest --preset test

"$top/scripts/build.sh" sanitize
ctest --preset sanitize

# The software extended type on x86 (the type of every platform without an
# x87): the calculation and ldfo-calc tests again, the same tables.
"$top/scripts/build.sh" soft
ctest --preset soft

# 64-bit ARM: calc/, cli/ and their tests cross-built and run under qemu-user.
"$top/scripts/prepare-aarch64.sh"
"$top/scripts/build.sh" aarch64
ctest --preset aarch64
gconv="$top/build/aarch64/libc6/usr/lib/aarch64-linux-gnu/gconv"
diff <("$top/build/bin/ldfo-calc" --quantities) \
  <(GCONV_PATH="$gconv" qemu-aarch64 -L /usr/aarch64-linux-gnu "$top/build/aarch64/bin/ldfo-calc" --quantities)

# Last: the fuzz targets, each for a bounded time on its seed corpus (clang).
"$top/scripts/build.sh" fuzz
ctest --preset fuzz
