#!/usr/bin/env bash
# Times the README's run command on a fresh Debian 12 and counts the packages
# it installs: a minbase debootstrap is copied, the repository at REV is put
# into it, and `bash scripts/run.sh` runs there as root, showing its window on
# a private Xvfb of the host. Needs root, debootstrap, Xvfb, xdotool and
# xwininfo.
#
#   fresh-debian.sh WORK_DIR [REV]     (REV defaults to HEAD)
#
# WORK_DIR/base is made once and reused (debootstrap --variant=minbase
# bookworm); every run starts from a fresh copy of it. Prints the counts,
# the seconds to the window and the log's path. The build uses 2 jobs.
set -euo pipefail
work=$(mkdir -p "$1" && cd "$1" && pwd)
rev=${2:-HEAD}
top=$(cd "$(dirname "$0")/../.." && pwd)
mirror=$(sed -n 's/^URIs: *//p; s/^deb \(http[^ ]*debian\) .*/\1/p' /etc/apt/sources.list /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -m1 '/debian$' || echo http://deb.debian.org/debian)

if [ ! -d "$work/base" ]; then
  debootstrap --variant=minbase bookworm "$work/base.new" "$mirror" >"$work/debootstrap.log"
  mv "$work/base.new" "$work/base"
fi
root=$work/root-$(git -C "$top" rev-parse --short "$rev")
rm -rf "$root"
mkdir "$root"
cp -a "$work/base/." "$root"
mkdir -p "$root/root/ldfo"
git -C "$top" archive "$rev" | tar -x -C "$root/root/ldfo"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# No services start inside the chroot.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"; chmod +x "$root/usr/sbin/policy-rc.d"

mounts=()
cleanup() {
  [ -n "${group:-}" ] && kill -TERM -- "-$group" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[$i]}" || true; done
}
trap cleanup EXIT
# The window shows on the host's Xvfb, through its socket folder.
displays=$(mktemp)
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$displays" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 200); do [ -s "$displays" ] && break; sleep 0.05; done
display=:$(cat "$displays"); rm -f "$displays"
mount -t proc proc "$root/proc"; mounts+=("$root/proc")
mount --bind /dev "$root/dev"; mounts+=("$root/dev")
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"; mounts+=("$root/tmp/.X11-unix")


count() { chroot "$root" dpkg-query -W -f='${db:Status-Abbrev}\n' | grep -c '^ii'; }
before=$(count)
log=$work/run-$(basename "$root").log
start=$(date +%s.%N)
setsid env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DISPLAY="$display" \
  CMAKE_BUILD_PARALLEL_LEVEL=2 nice chroot "$root" bash -c 'cd /root/ldfo && bash scripts/run.sh' >"$log" 2>&1 &
group=$!
elapsed() { awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.0f", b - a }'; }
installed=
# The build tree appears once the packages are in.
# The window is up once one of class ldfo with its title is mapped. (Without
# a window manager xdotool's --onlyvisible misses it, and its --name does not
# match UTF-8 titles reliably.)
window_up() {
  local id
  for id in $(DISPLAY=$display xdotool search --class ldfo 2>/dev/null); do
    DISPLAY=$display xprop -id "$id" _NET_WM_NAME | grep -qF '"Расчёт Ld и Fo"' \
      && DISPLAY=$display xwininfo -id "$id" | grep -q 'Map State: IsViewable' && return 0
  done
  return 1
}
until window_up; do
  kill -0 "$group" 2>/dev/null || { echo "run.sh ended without a window; see $log" >&2; exit 1; }
  [ -z "$installed" ] && [ -d "$root/root/ldfo/build" ] && installed=$(elapsed)
  sleep 0.5
done
seconds=$(elapsed)
after=$(count)
echo "rev $rev: packages before $before, after $after, installed $((after - before)); packages in after ${installed:-?} s, window after $seconds s"
echo "log: $log"
