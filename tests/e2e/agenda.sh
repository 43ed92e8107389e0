#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Today's agenda in the real varen: an entry typed into the 06:00 slot is in the agenda file once
# the window is closed, and the next start shows it again (a character typed at its end lands
# after it). Screenshots of the agenda page are taken.
#
# Usage: agenda.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: agenda.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: agenda.sh PATH/TO/varen OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_begin "$out"
out=$E2E_OUT
e2e_root_with_language 1
agenda="$VAREN_ROOT/dorvanel/dorvagen/$(date +%Y%m%d).dat"

# The second tab of the tab strip, then the first slot (06:00) of the agenda page.
open_agenda_slot()
{
    # The program takes each click, and the keys after them, in the order they come.
    xdotool mousemove --window "$1" 95 242 click 1
    xdotool mousemove --window "$1" 150 259 click 1
}

agenda_starts_with() { [[ -f $agenda ]] && [[ $(head -c "${#1}" "$agenda") == "$1" ]]; }

e2e_start_varen first "$varen"
window=$E2E_WINDOW
open_agenda_slot "$window"
xdotool type --delay 20 "Dentist"
e2e_screenshot "$window" "$out/agenda_typed.png"
e2e_close_varen "$E2E_VAREN" "$window"
agenda_starts_with "[00]Dentist[01]" || e2e_fail "the agenda file $agenda holds $(head -c 40 "$agenda" 2>/dev/null || echo nothing), not [00]Dentist[01]…"
[[ $(wc -c <"$agenda") -eq 151 ]] || e2e_fail "the agenda file has $(wc -c <"$agenda") bytes, not 151"

e2e_start_varen second "$varen"
window=$E2E_WINDOW
open_agenda_slot "$window"
e2e_screenshot "$window" "$out/agenda_again.png"
xdotool key End
xdotool type "!"
e2e_close_varen "$E2E_VAREN" "$window"
agenda_starts_with "[00]Dentist![01]" || e2e_fail "after the restart the agenda file holds $(head -c 40 "$agenda"), not [00]Dentist![01]…"

echo "PASS: an agenda entry is stored on close and shown again at the next start"
