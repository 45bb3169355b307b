#!/bin/sh
# Builds the Debian package from a configured build tree into a scratch
# directory, checks what it would install and runs lintian on it. Installs
# nothing. With "pages", the two pages and the workbench's desktop entry
# must be in it too.
#   check-package.sh <cpack> <build directory> <version> <lintian> [pages]
set -eu
cpack=$1
build=$2
version=$3
lintian=$4
pages=${5:-}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$cpack" -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    exit 1
}
deb=$(ls "$out"/ldfo_*.deb)
status=0
expect_field() {
    actual=$(dpkg-deb -f "$deb" "$1")
    case $actual in
        $2) ;;
        *) echo "$1: '$actual', expected '$2'"; status=1 ;;
    esac
}
expect_field Package ldfo
expect_field Version "$version"
expect_field Section science
expect_field Maintainer '?*'
expect_field Depends '*libqt6widgets6*'
expect_field Recommends '*qt6-wayland*'

contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for file in \
    ./usr/bin/ldfo \
    ./usr/bin/ldfo-calc \
    ./usr/share/applications/org.ldfo.ldfo.desktop \
    ./usr/share/icons/hicolor/32x32/apps/org.ldfo.ldfo.png \
    ./usr/share/icons/hicolor/scalable/apps/org.ldfo.ldfo.svg \
    ./usr/share/metainfo/org.ldfo.ldfo.metainfo.xml \
    ./usr/share/man/man1/ldfo.1.gz \
    ./usr/share/man/man1/ldfo-calc.1.gz \
    ./usr/share/doc/ldfo/copyright \
    ./usr/share/doc/ldfo/changelog.gz \
    ${pages:+./usr/share/ldfo/ldfo.html ./usr/share/ldfo/workbench.html} \
    ${pages:+./usr/share/applications/org.ldfo.workbench.desktop}
do
    printf '%s\n' "$contents" | grep -qx "$file" || { echo "missing $file"; status=1; }
done

# Errors fail the test; the warnings left are listed in packaging/README.md.
"$lintian" --fail-on error --tag-display-limit 0 "$deb" || status=1
exit $status
