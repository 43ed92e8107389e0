#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: built by CPack from the build folder, it holds the two programs and the
# desktop files under /usr, and depends on the Qt libraries the programs link. It is one a
# distribution would take: lintian finds no error and no warning in it; it carries the copyright,
# its changelog, the manual pages of varen and varen-uninstall (which name what --help names) and
# the uninstaller's menu entry.
#
# Usage: package.sh BUILD_FOLDER OUTPUT_FOLDER
set -euo pipefail

build=${1:?usage: package.sh BUILD_FOLDER OUTPUT_FOLDER}
out=${2:?usage: package.sh BUILD_FOLDER OUTPUT_FOLDER}
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin_without_display
work=$E2E_WORK
for tool in cpack dpkg-deb dpkg-parsechangelog lintian man desktop-file-validate; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is missing (make deps installs it)"
done

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || e2e_fail "cpack failed: $(tail -n 20 "$work/cpack.log")"
deb=$(find "$work" -maxdepth 1 -name 'varen_*.deb' | head -n 1)
[[ -n $deb ]] || e2e_fail "no package was written: $(tail -n 5 "$work/cpack.log")"

[[ $(dpkg-deb -f "$deb" Package) == varen ]] || e2e_fail "the package is not named varen"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6multimedia6 libqt6printsupport6 libhunspell libarchive13; do
    [[ $depends == *"$library"* ]] || e2e_fail "the package does not depend on $library: $depends"
done
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/varen ./usr/libexec/varen/uninstall ./usr/libexec/varen/varen-waveplayer.so ./usr/libexec/varen/varen-archive.so \
    ./usr/share/varen/readme.txt \
    ./usr/share/applications/net.dorvanel.Varen.desktop ./usr/share/metainfo/net.dorvanel.Varen.metainfo.xml \
    ./usr/share/icons/hicolor/48x48/apps/net.dorvanel.Varen.png ./usr/share/icons/hicolor/scalable/apps/net.dorvanel.Varen.svg; do
    grep -q " $file\$" <<<"$contents" || e2e_fail "the package lacks $file"
done
for file in ./usr/share/doc/varen/copyright ./usr/share/doc/varen/changelog.Debian.gz \
    ./usr/share/man/man1/varen.1.gz ./usr/share/man/man1/varen-uninstall.1.gz \
    ./usr/share/applications/net.dorvanel.Varen.Uninstall.desktop; do
    grep -q " $file\$" <<<"$contents" || e2e_fail "the package lacks $file"
done
grep -q ' ./usr/bin/varen-uninstall -> \.\./libexec/varen/uninstall$' <<<"$contents" \
    || e2e_fail "the package's varen-uninstall is no link to the uninstaller: $(grep varen-uninstall <<<"$contents")"
[[ $(dpkg-deb -f "$deb" Recommends) == *qt6-translations-l10n* ]] \
    || e2e_fail "the package does not recommend qt6-translations-l10n: $(dpkg-deb -f "$deb" Recommends)"

root="$work/root"
dpkg-deb -x "$deb" "$root"
doc="$root/usr/share/doc/varen"

# The copyright file in the machine-readable format, under the project's licence.
head -n 1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || e2e_fail "the copyright file is not in the machine-readable format: $(head -n 1 "$doc/copyright")"
grep -qx 'License: GPL-3+' "$doc/copyright" || e2e_fail "the copyright file does not name GPL-3+"

# The changelog's latest entry is this very package, by its maintainer.
gzip -dc "$doc/changelog.Debian.gz" >"$work/changelog" || e2e_fail "changelog.Debian.gz is no gzip file"
version=$(dpkg-deb -f "$deb" Version)
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ $maintainer =~ ^[A-Za-z][^\<\>]*\ \<[^@\<\>\ ]+@[^@\<\>\ ]+\.[a-z]+\>$ && $maintainer != *@localhost* ]] \
    || e2e_fail "the maintainer is no name with a real address: $maintainer"
[[ $(dpkg-parsechangelog -l "$work/changelog" -S Version) == "$version" ]] \
    || e2e_fail "the changelog's latest entry is $(dpkg-parsechangelog -l "$work/changelog" -S Version), the package $version"
[[ $(dpkg-parsechangelog -l "$work/changelog" -S Maintainer) == "$maintainer" ]] \
    || e2e_fail "the changelog's latest entry is by $(dpkg-parsechangelog -l "$work/changelog" -S Maintainer), the package's maintainer is $maintainer"

# Each manual page renders without a complaint, and varen's names every option and variable that
# varen --help names, and the uninstaller's command.
for page in varen varen-uninstall; do
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man1/$page.1.gz" >"$work/$page.txt" 2>"$work/$page.err" \
        || e2e_fail "man cannot show $page.1: $(cat "$work/$page.err")"
    [[ ! -s $work/$page.err ]] || e2e_fail "$page.1 has faults: $(cat "$work/$page.err")"
    grep -q "^ *$page - " "$work/$page.txt" || e2e_fail "$page.1 does not name $page in its NAME section"
done
help=$(VAREN_ROOT="$work/help-root" LC_ALL=C.UTF-8 LANG=en_GB.UTF-8 "$root/usr/bin/varen" --help) || e2e_fail "the packaged varen --help failed"
mapfile -t named < <(grep -oE -- '--[a-z][a-z-]*|\bVAREN_[A-Z]+|\bvaren-uninstall\b' <<<"$help" | sort -u)
((${#named[@]} >= 10)) || e2e_fail "varen --help names too few options: $help"
for name in "${named[@]}"; do
    grep -q -- "$name" "$work/varen.txt" || e2e_fail "varen.1 does not name $name, which varen --help names"
done

# The uninstaller's menu entry: valid, in the five languages, starting the packaged uninstaller.
entry="$root/usr/share/applications/net.dorvanel.Varen.Uninstall.desktop"
desktop-file-validate "$entry" || e2e_fail "the uninstaller's menu entry does not validate"
for name in "Name=Remove the organiser's data" "Name[es]=Eliminar los datos del organizador" \
    "Name[fr]=Supprimer les données de l'organiseur" "Name[it]=Rimuovi i dati dell'organizer" \
    "Name[pt]=Remover os dados do organizador"; do
    grep -qxF "$name" "$entry" || e2e_fail "the uninstaller's menu entry lacks $name"
done
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[[ $command == varen-uninstall && -x $root/usr/bin/varen-uninstall && ! -d $root/usr/bin/varen-uninstall ]] \
    || e2e_fail "the uninstaller's menu entry starts \"$command\", not the packaged varen-uninstall"
[[ $(readlink -f "$root/usr/bin/varen-uninstall") == "$(readlink -f "$root/usr/libexec/varen/uninstall")" ]] \
    || e2e_fail "varen-uninstall does not lead to the uninstaller"

# lintian, as a distribution runs it: no error, no warning, and nothing overridden.
[[ ! -e $root/usr/share/lintian/overrides ]] || e2e_fail "the package overrides lintian tags"
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 \
    || e2e_fail "lintian finds faults in $(basename "$deb"):"$'\n'"$(cat "$work/lintian.log")"
! grep -qE '^[EW]: ' "$work/lintian.log" || e2e_fail "lintian finds faults in $(basename "$deb"):"$'\n'"$(cat "$work/lintian.log")"

mkdir -p "$out"
cp "$deb" "$out/"
echo "PASS: $(basename "$deb") holds the programs, desktop files, manual pages, copyright and changelog; lintian finds nothing; depends on: $depends"
