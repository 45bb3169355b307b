#!/usr/bin/env bash
# Installs the Debian packages of the given lists that are not installed yet.
#   install-deps.sh            everything: packages-run.txt and packages.txt
#   install-deps.sh run        only what building and running the programs need
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lists=("$here/packages-run.txt" "$here/packages.txt")
[ "${1:-}" = run ] && lists=("$here/packages-run.txt")
mapfile -t wanted < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "${lists[@]}")
# Without an x87 the calculation computes in Boost's software extended type.
case "$(dpkg --print-architecture)" in
  amd64|i386) ;;
  *) wanted+=(libboost1.81-dev) ;;
esac
# The page tests take axe-core from npm: Debian's nodejs comes without npm,
# other builds of node (which conflict with Debian's npm) with it.
if [ "${1:-}" != run ] && ! command -v npm >/dev/null; then
  wanted+=(npm)
fi
missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
