#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed organiser: `cmake --install` into a temporary DESTDIR puts the programs, the help
# files, the menu entry, the icons and the software-centre description where a desktop looks for
# them; the entry and the description pass their validators; the installed varen starts on a new
# root, takes its daily snapshot through its installed archive module, and its Help menu (F1)
# opens the installed help file.
#
# Usage: install.sh BUILD_FOLDER OUTPUT_FOLDER
set -euo pipefail

build=${1:?usage: install.sh BUILD_FOLDER OUTPUT_FOLDER}
out=${2:?usage: install.sh BUILD_FOLDER OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

e2e_begin "$out" cmake desktop-file-validate appstreamcli
out=$E2E_OUT

stage="$E2E_WORK/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$E2E_WORK/install.log" 2>&1 \
    || e2e_fail "cmake --install failed: $(tail -n 5 "$E2E_WORK/install.log")"

for file in usr/bin/varen usr/libexec/varen/uninstall usr/libexec/varen/varen-waveplayer.so usr/libexec/varen/varen-archive.so \
    usr/share/varen/leame.txt usr/share/varen/readme.txt \
    usr/share/applications/net.dorvanel.Varen.desktop \
    usr/share/icons/hicolor/scalable/apps/net.dorvanel.Varen.svg \
    usr/share/icons/hicolor/48x48/apps/net.dorvanel.Varen.png \
    usr/share/icons/hicolor/128x128/apps/net.dorvanel.Varen.png \
    usr/share/metainfo/net.dorvanel.Varen.metainfo.xml; do
    [[ -s $stage/$file ]] || e2e_fail "the install lacks $file"
done
[[ -x $stage/usr/bin/varen && -x $stage/usr/libexec/varen/uninstall ]] || e2e_fail "the programs are not executable"
identify "$stage/usr/share/icons/hicolor/48x48/apps/net.dorvanel.Varen.png" | grep -q ' 48x48 ' \
    || e2e_fail "the 48-pixel icon is not 48 x 48"

desktop-file-validate "$stage/usr/share/applications/net.dorvanel.Varen.desktop" \
    || e2e_fail "the menu entry does not validate"
desktop-file-validate "$stage/usr/share/applications/net.dorvanel.Varen.Uninstall.desktop" \
    || e2e_fail "the uninstaller's menu entry does not validate"
appstreamcli validate --no-net "$stage/usr/share/metainfo/net.dorvanel.Varen.metainfo.xml" >"$E2E_WORK/appstream.log" 2>&1 \
    || e2e_fail "the software-centre description does not validate: $(cat "$E2E_WORK/appstream.log")"
grep -q '^Exec=varen %F$' "$stage/usr/share/applications/net.dorvanel.Varen.desktop" \
    || e2e_fail "the menu entry does not start varen with the files it is given"
grep -q '^MimeType=.*text/calendar;.*text/vcard;' "$stage/usr/share/applications/net.dorvanel.Varen.desktop" \
    || e2e_fail "the menu entry does not offer to open calendars and contacts"

# A program installed without its archive module says so and writes no snapshot, whole or half.
lone="$E2E_WORK/lone"
mkdir -p "$lone"
cp "$stage/usr/bin/varen" "$lone/varen"
if VAREN_ROOT="$E2E_WORK/lone-root" "$lone/varen" --backup >"$E2E_WORK/lone.out" 2>"$E2E_WORK/lone.err"; then
    e2e_fail "--backup reported success without the archive module"
fi
grep -q 'varen-archive\.so' "$E2E_WORK/lone.err" || e2e_fail "the failed backup did not name the missing module: $(cat "$E2E_WORK/lone.err")"
[[ -z "$(ls -A "$E2E_WORK/lone-root/backups" 2>/dev/null)" ]] || e2e_fail "a failed backup left files: $(ls -A "$E2E_WORK/lone-root/backups")"

# The installed program on a new root, with a handler on PATH that records what it is asked to open.
e2e_root_with_language 1 # English
handlers="$E2E_WORK/handlers"
calls="$E2E_WORK/calls"
mkdir -p "$handlers"
printf '#!/bin/sh\nfor a in "$@"; do printf "%%s\\n" "$a" >>"%s"; done\n' "$calls" >"$handlers/xdg-open"
chmod +x "$handlers/xdg-open"
export PATH="$handlers:$PATH"
export XDG_CURRENT_DESKTOP=X-Generic

e2e_start_varen installed "$stage/usr/bin/varen"
e2e_screenshot "$E2E_WINDOW" "$out/install_started.png"
# The first start of the day took its snapshot through the installed archive module.
compgen -G "$VAREN_ROOT/backups/snapshot-*-daily.tar.gz" >/dev/null \
    || e2e_fail "the installed program took no daily snapshot: $(ls -A "$VAREN_ROOT/backups" 2>&1)"
grep -q 'libexec/varen/varen-archive\.so' "/proc/$E2E_VAREN/maps" || e2e_fail "the snapshot was not taken by the installed archive module"
e2e_press_key "$E2E_WINDOW" F1
help_opened() { [[ -s $calls ]]; }
e2e_wait 10 help_opened || e2e_fail "F1 opened nothing"
grep -q "usr/share/varen/readme.txt" "$calls" || e2e_fail "F1 did not open the installed help file: $(cat "$calls")"
e2e_close_varen "$E2E_VAREN" "$E2E_WINDOW"

echo "PASS: installed into a DESTDIR, validated, started, and its help found"
