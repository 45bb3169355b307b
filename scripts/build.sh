#!/usr/bin/env bash
# Configures and builds one tree of CMakePresets.json.
#   build.sh run     the two programs only, into build/bin
#   build.sh test    the programs with every test and benchmark, into build/ (the default)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-test}
cd "$top"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
