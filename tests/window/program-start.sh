#!/usr/bin/env bash
# The program $1: without a display it says so in one line and fails; on
# the offscreen platform it starts and stays up until ended.
set -uo pipefail
program=$1

# $1 the display to name, empty for none; $2 how the one line begins.
expect_one_line_failure() {
  local output status
  if [ -z "$1" ]; then
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
  else
    output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$1" "$program" 2>&1)
  fi
  status=$?
  if [ "$status" -eq 0 ] || [ "$(printf '%s\n' "$output" | wc -l)" -ne 1 ] \
     || [[ $output != "$2"* ]]; then
    echo "display '$1': status $status, output:"; printf '%s\n' "$output"
    exit 1
  fi
}
expect_one_line_failure "" "ldfo: no display found"
# A display number no X server listens on.
expect_one_line_failure ":4093" "ldfo: cannot open the display :4093"

# Were the command line given to Qt, it would ask for the X11 platform,
# which has no display here, and end the program.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$program" -platform xcb >/dev/null 2>&1 &
pid=$!
sleep 1
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid"
  echo "offscreen: the program ended by itself with status $?"
  exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null
exit 0
