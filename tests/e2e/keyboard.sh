#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The organiser without a mouse, under a window manager: the month grid has the focus at start,
# an arrow key opens the next day and Enter goes on to its note, where typed text is kept; F10
# opens the menu bar and Esc closes it again.
#
# Usage: keyboard.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: keyboard.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: keyboard.sh PATH/TO/varen OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_begin "$out"
out=$E2E_OUT
e2e_root_with_language 1
notes="$VAREN_ROOT/dorvanel/dorvnota"
# Today's next day, unless today is the month's last: then the day before (the grid steps back).
if [[ $(date -d tomorrow +%m) == $(date +%m) ]]; then
    step=Right target=$(date -d tomorrow +%Y%m%d)
else
    step=Left target=$(date -d yesterday +%Y%m%d)
fi

e2e_start_varen keys "$varen"
window=$E2E_WINDOW
timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --delay 150 "$step" Return
xdotool type --delay 20 "by keyboard"

windows_shown() { xdotool search --all --onlyvisible --pid "$E2E_VAREN" 2>/dev/null | wc -l; }
before=$(windows_shown)
xdotool key F10
menu_open() { (($(windows_shown) > before)); }
e2e_wait 5 menu_open || e2e_fail "F10 opened no menu"
e2e_screenshot "$window" "$out/keyboard_menu.png"
xdotool key Escape Escape
menu_closed() { (($(windows_shown) == before)); }
e2e_wait 5 menu_closed || e2e_fail "Esc did not close the menu F10 opened"
e2e_screenshot "$window" "$out/keyboard_typed.png"
e2e_close_varen "$E2E_VAREN" "$window"
[[ -f $notes/$target.dat ]] || e2e_fail "no note for $target after the arrow and Enter: $(ls "$notes")"
[[ $(cat "$notes/$target.dat") == "by keyboard" ]] || e2e_fail "the note of $target holds $(cat "$notes/$target.dat")"
echo "PASS: the month grid and the note box without a mouse"
