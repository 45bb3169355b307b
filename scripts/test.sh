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

# The software extended type on x86 (the type of every platform without an
# x87): the calculation and ldfo-calc tests again, the same tables.
cmake -S "$top" -B "$top/build/soft" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLDFO_CALC_ONLY=ON -DLDFO_SOFT_EXTENDED=ON -DLDFO_BUILD_BENCH=OFF >/dev/null
cmake --build "$top/build/soft"
ctest --test-dir "$top/build/soft" --output-on-failure

# 64-bit ARM: calc/, cli/ and their tests cross-built with Debian's cross
# compiler and run under qemu-user. GoogleTest is built from its sources and
# Boost's headers are reached through a folder holding only them. glibc's
# iconv needs its CP1251 module, which the cross C library lacks: it comes
# from Debian's arm64 libc6, fetched with a package list of its own so that
# the machine's dpkg architectures stay as they are.
arm="$top/build/aarch64"
mkdir -p "$arm/boost-include"
ln -sfn /usr/include/boost "$arm/boost-include/boost"
gconv="$arm/libc6/usr/lib/aarch64-linux-gnu/gconv"
if [ ! -e "$gconv/CP1251.so" ]; then
  apt_arm=(-q -o APT::Architecture=arm64 -o APT::Architectures=arm64 -o Dir::State::Lists="$arm/apt/lists"
           -o Dir::Cache="$arm/apt" -o Dir::Cache::archives="$arm/apt/archives")
  mkdir -p "$arm/apt/lists/partial" "$arm/apt/archives/partial"
  apt-get "${apt_arm[@]}" update >/dev/null
  (cd "$arm/apt" && rm -f libc6_*_arm64.deb && apt-get "${apt_arm[@]}" download libc6:arm64 >/dev/null 2>&1)
  dpkg-deb -x "$arm"/apt/libc6_*_arm64.deb "$arm/libc6"
fi
cmake -S "$top" -B "$arm" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$top/cmake/aarch64-linux-gnu.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLDFO_CALC_ONLY=ON -DLDFO_BUILD_BENCH=OFF \
  -DLDFO_GTEST_SOURCE_DIR=/usr/src/googletest -DBoost_INCLUDE_DIR="$arm/boost-include" >/dev/null
cmake --build "$arm"
GCONV_PATH="$gconv" ctest --test-dir "$arm" --output-on-failure
diff <("$top/build/bin/ldfo-calc" --quantities) \
  <(GCONV_PATH="$gconv" qemu-aarch64 -L /usr/aarch64-linux-gnu "$arm/bin/ldfo-calc" --quantities)

# Last: the fuzz targets, each for a bounded time on its seed corpus (clang).
CC=clang CXX=clang++ cmake -S "$top" -B "$top/build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLDFO_CALC_ONLY=ON -DLDFO_FUZZ=ON -DLDFO_BUILD_BENCH=OFF >/dev/null
cmake --build "$top/build/fuzz" --target ldfo_fuzz
ctest --test-dir "$top/build/fuzz" -L fuzz --output-on-failure
