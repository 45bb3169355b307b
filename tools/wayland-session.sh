#!/usr/bin/env bash
# Runs a command inside a private Wayland session: weston on its headless
# back end (no X server, no XWayland) and a D-Bus session bus, with
# XDG_RUNTIME_DIR in a fresh folder and WAYLAND_DISPLAY set, DISPLAY unset.
# The command and everything it starts end with the session.
#   wayland-session.sh command [args...]
# WAYLAND_SESSION_LOG=FILE keeps weston's log there, with every request its
# clients send (WAYLAND_DEBUG=server), so a test can read what a window asked
# the compositor for.
set -euo pipefail
# Own process group, so the cleanup reaches everything started here.
if [ -z "${WAYLAND_SESSION_OWN_GROUP:-}" ]; then WAYLAND_SESSION_OWN_GROUP=1 exec setsid --wait "$0" "$@"; fi
unset WAYLAND_SESSION_OWN_GROUP DISPLAY
XDG_RUNTIME_DIR=$(mktemp -d); export XDG_RUNTIME_DIR
trap 'trap "" TERM; kill -TERM -$$ 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
trap 'exit 143' TERM INT
log=${WAYLAND_SESSION_LOG:-/dev/null}
mkdir -p "$(dirname "$log")"
WAYLAND_DEBUG=server weston --backend=headless-backend.so --socket=wayland-ldfo \
  --width=1280 --height=1024 --idle-time=0 >"$log" 2>&1 &
weston=$!
for _ in $(seq 200); do [ -S "$XDG_RUNTIME_DIR/wayland-ldfo" ] && break; sleep 0.05; done
[ -S "$XDG_RUNTIME_DIR/wayland-ldfo" ] || { echo "wayland-session.sh: weston did not start" >&2; exit 1; }
export WAYLAND_DISPLAY=wayland-ldfo
# The bus daemon's chatter goes nowhere; the command keeps our stderr.
dbus-run-session -- bash -c 'exec 2>&3 3>&-; exec "$@"' wayland-session "$@" 3>&2 2>/dev/null &
wait $!
