#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Uninstalling and getting the notes back: the real varen writes a note, the real uninstall asks
# about the notes and is answered No, the note waits in the keep folder while the settings and
# the data root are gone; the next varen asks the language again and takes the note back into
# its notes folder.
#
# Usage: uninstall.sh PATH/TO/varen PATH/TO/uninstall OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: uninstall.sh PATH/TO/varen PATH/TO/uninstall OUTPUT_FOLDER}
uninstaller=${2:?usage: uninstall.sh PATH/TO/varen PATH/TO/uninstall OUTPUT_FOLDER}
out=${3:?usage: uninstall.sh PATH/TO/varen PATH/TO/uninstall OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

for program in "$varen" "$uninstaller"; do
    [[ -x $program ]] || { echo "FAIL: $program is not an executable program" >&2; exit 1; }
done
e2e_begin "$out"
out=$E2E_OUT
e2e_root_with_language 1
export XDG_CONFIG_HOME="$E2E_WORK/config"
today=$(date +%Y%m%d)
note="$VAREN_ROOT/dorvanel/dorvnota/$today.dat"
kept="$VAREN_ROOT/WINDOWS/dorvnota/$today.dat"

# --- The organiser writes today's note.
e2e_start_varen first "$varen"
window=$E2E_WINDOW
xdotool mousemove --window "$window" 149 300 click 1 # the program takes the click before the keys
xdotool type --delay 20 "keep me"
e2e_close_varen "$E2E_VAREN" "$window"
[[ $(cat "$note" 2>/dev/null) == "keep me" ]] || e2e_fail "the note $note was not written"
printf 'x' >"$VAREN_ROOT/dorvanel/logTime.txt"

# --- The uninstaller: No keeps the notes, then Ok.
e2e_spawn uninstall "$uninstaller"
remover=$E2E_PID
find_box() { E2E_WINDOW=$(xdotool search --all --onlyvisible --pid "$remover" --name "^$1\$" 2>/dev/null | head -n 1); [[ -n $E2E_WINDOW ]]; }
e2e_wait 20 find_box Uninstall || e2e_fail "the uninstaller asked nothing about the notes"
e2e_screenshot "$E2E_WINDOW" "$out/uninstall_question.png"
timeout 5 xdotool windowactivate --sync "$E2E_WINDOW" >/dev/null 2>&1 || true
xdotool key --clearmodifiers alt+n
e2e_wait 20 find_box "$VAREN_TITLE" || e2e_fail "the uninstaller showed no final box"
e2e_screenshot "$E2E_WINDOW" "$out/uninstall_done.png"
e2e_press_key "$E2E_WINDOW" Return
e2e_wait_exit "$remover" 15 || e2e_fail "the uninstaller did not end after its final box"

[[ $(cat "$kept" 2>/dev/null) == "keep me" ]] || e2e_fail "the note is not in the keep folder $kept"
[[ ! -e $VAREN_ROOT/dorvanel ]] || e2e_fail "the data root is still there: $(find "$VAREN_ROOT/dorvanel" | head)"
! grep -qi 'Dorvanel' "$VAREN_ROOT/registry/HKCU.reg" || e2e_fail "the settings keys are still in the hive"

# --- The organiser again: the language is asked anew, and the note comes back.
e2e_spawn varen-again "$varen"
again=$E2E_PID
e2e_wait_window 20 "$again" "$VAREN_TITLE" "$VAREN_LANGUAGE_SIZE" || e2e_fail "the language was not asked after the uninstall"
e2e_press_key "$E2E_WINDOW" Return
e2e_wait_window 20 "$again" "$VAREN_TITLE" "$VAREN_MAIN_SIZE" || e2e_fail "no main window after the uninstall"
[[ $(cat "$note" 2>/dev/null) == "keep me" ]] || e2e_fail "the kept note did not come back into $note"
[[ ! -e $kept ]] || e2e_fail "the note is still in the keep folder as well"
e2e_screenshot "$E2E_WINDOW" "$out/uninstall_notes_back.png"
wmctrl -i -c "$E2E_WINDOW"
e2e_wait_exit "$again" 15 || e2e_fail "varen did not end when closed"

echo "PASS: uninstall answered No keeps the notes, and varen takes them back"
