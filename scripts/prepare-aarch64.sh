#!/usr/bin/env bash
# What the aarch64 preset needs besides the cross compiler. GoogleTest is
# built from its sources and Boost's headers are reached through a folder
# holding only them. glibc's iconv needs its CP1251 module, which the cross C
# library lacks: it comes from Debian's arm64 libc6, fetched with a package
# list of its own so that the machine's dpkg architectures stay as they are.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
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
