#!/usr/bin/env bash
# Runs a command inside a private X session: Xvfb (1280x1024x24), openbox
# and a D-Bus session bus, with XDG_RUNTIME_DIR in a fresh folder. The
# command and everything it starts end with the session. The one way the
# real-window tests (tests/x11/xsession.py) and the start-up benchmarks
# (bench/startup/) get an X display.
#   x-session.sh command [args...]
# X_SESSION_LOGS=DIR keeps the output of Xvfb and openbox in DIR.
set -euo pipefail
# Own process group, so the cleanup reaches everything started here.
if [ -z "${X_SESSION_OWN_GROUP:-}" ]; then X_SESSION_OWN_GROUP=1 exec setsid --wait "$0" "$@"; fi
unset X_SESSION_OWN_GROUP
XDG_RUNTIME_DIR=$(mktemp -d); export XDG_RUNTIME_DIR  # Qt's run-time files
trap 'trap "" TERM; kill -TERM -$$ 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
trap 'exit 143' TERM INT
logs=/dev/null
if [ -n "${X_SESSION_LOGS:-}" ]; then mkdir -p "$X_SESSION_LOGS"; logs=$X_SESSION_LOGS; fi
log() { [ "$logs" = /dev/null ] && echo /dev/null || echo "$logs/$1.log"; }
displays=$(mktemp)
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp -noreset 9>"$displays" >"$(log xvfb)" 2>&1 &
for _ in $(seq 200); do [ -s "$displays" ] && break; sleep 0.05; done
[ -s "$displays" ] || { echo "x-session.sh: Xvfb did not report its display" >&2; exit 1; }
DISPLAY=:$(cat "$displays"); export DISPLAY; rm -f "$displays"
openbox --sm-disable >"$(log openbox)" 2>&1 &
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do sleep 0.05; done
# The bus daemon's chatter goes nowhere; the command keeps our stderr. In
# the background, so that a TERM ends the session at once.
dbus-run-session -- bash -c 'exec 2>&3 3>&-; exec "$@"' x-session "$@" 3>&2 2>/dev/null &
wait $!
