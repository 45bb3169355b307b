#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build,
# then the calculation once more under AddressSanitizer and UBSan.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
ctest --test-dir "$top/build" --output-on-failure

cmake -S "$top" -B "$top/build/sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DLDFO_CALC_ONLY=ON -DLDFO_SANITIZE=ON -DLDFO_BUILD_BENCH=OFF >/dev/null
cmake --build "$top/build/sanitize"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$top/tests/lsan.supp" \
  ctest --test-dir "$top/build/sanitize" --output-on-failure

# Last: the fuzz targets, each for a bounded time on its seed corpus (clang).
CC=clang CXX=clang++ cmake -S "$top" -B "$top/build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLDFO_CALC_ONLY=ON -DLDFO_FUZZ=ON -DLDFO_BUILD_BENCH=OFF >/dev/null
cmake --build "$top/build/fuzz" --target ldfo_fuzz
ctest --test-dir "$top/build/fuzz" -L fuzz --output-on-failure
