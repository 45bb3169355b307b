#!/usr/bin/env bash
# Installs what building and running need, builds the two programs (no
# tests), and starts the window.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" run
"$top/scripts/build.sh" run
exec "$top/build/bin/ldfo"
