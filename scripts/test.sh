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

# Last: the fuzz targets, each for a bounded time on its seed corpus (clang).
"$top/scripts/build.sh" fuzz
ctest --preset fuzz
