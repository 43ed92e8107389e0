#!/usr/bin/env bash
# The Debian package: built by CPack from the build folder, it holds the two programs and the
# desktop files under /usr, and depends on the Qt libraries the programs link.
#
# Usage: package.sh BUILD_FOLDER OUTPUT_FOLDER
set -euo pipefail

build=${1:?usage: package.sh BUILD_FOLDER OUTPUT_FOLDER}
out=${2:?usage: package.sh BUILD_FOLDER OUTPUT_FOLDER}
work=$(mktemp -d "${TMPDIR:-/tmp}/varen-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || fail "cpack failed: $(tail -n 20 "$work/cpack.log")"
deb=$(find "$work" -maxdepth 1 -name 'varen_*.deb' | head -n 1)
[[ -n $deb ]] || fail "no package was written: $(tail -n 5 "$work/cpack.log")"

[[ $(dpkg-deb -f "$deb" Package) == varen ]] || fail "the package is not named varen"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6multimedia6 libqt6printsupport6 libhunspell libarchive13; do
    [[ $depends == *"$library"* ]] || fail "the package does not depend on $library: $depends"
done
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/varen ./usr/libexec/varen/uninstall ./usr/libexec/varen/varen-waveplayer.so ./usr/libexec/varen/varen-archive.so \
    ./usr/share/varen/readme.txt \
    ./usr/share/applications/net.dorvanel.Varen.desktop ./usr/share/metainfo/net.dorvanel.Varen.metainfo.xml \
    ./usr/share/icons/hicolor/48x48/apps/net.dorvanel.Varen.png ./usr/share/icons/hicolor/scalable/apps/net.dorvanel.Varen.svg; do
    grep -q " $file\$" <<<"$contents" || fail "the package lacks $file"
done
mkdir -p "$out"
cp "$deb" "$out/"
echo "PASS: $(basename "$deb") holds the programs and desktop files; depends on: $depends"
