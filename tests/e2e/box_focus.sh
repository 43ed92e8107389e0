#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The focus after a box raised from a tool window, under a real window manager: in the alarm
# editor a wrong minute raises "ERROR !!!"; once it is closed the editor has the focus again, so
# the corrected minute typed next goes into the editor, not into the open day's note behind it.
# Then a moment that already has an alarm: No to replacing it leaves the editor open with what was
# typed, no longer above the other windows, and Enter asks again about the same moment.
#
# Usage: box_focus.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: box_focus.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: box_focus.sh PATH/TO/varen OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_begin "$out"
out=$E2E_OUT
e2e_root_with_language 1
note="$VAREN_ROOT/dorvanel/dorvnota/$(date +%Y%m%d).dat"
EDITOR_TITLE="Varen's Alarm"

e2e_start_varen first "$varen"
window=$E2E_WINDOW
# Today's note takes the focus first, as a user writing in it would have it.
xdotool mousemove --window "$window" 149 300 click 1
# The toolbar's bell opens the alarm editor, its minute box selected.
xdotool mousemove --window "$window" 91 34 click 1
e2e_wait_window 10 "$E2E_VAREN" "$EDITOR_TITLE" '*x*' || e2e_fail "the toolbar's bell opened no alarm editor"
editor=$E2E_WINDOW
active_is() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }
e2e_wait 10 active_is "$editor" || e2e_fail "the alarm editor did not take the focus"

xdotool type --delay 30 "99"
xdotool key Return
# box_shown TITLE: a box of the organiser with that title is shown; `box` names it.
box=""
box_shown()
{
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$E2E_VAREN" --name "^$1\$" 2>/dev/null || true); do
        box=$id
        return 0
    done
    return 1
}
error_shown() { box_shown 'ERROR !!!'; }
e2e_wait 10 error_shown || e2e_fail "a minute of 99 raised no ERROR box"
e2e_press_key "$box" Return
box_gone() { ! error_shown; }
e2e_wait 10 box_gone || e2e_fail "the ERROR box did not close"
e2e_wait 5 active_is "$editor" || {
    e2e_screenshot root "$out/box_focus_lost.png"
    e2e_fail "after the ERROR box the focus went to $(xdotool getactivewindow getwindowname 2>/dev/null), not to the alarm editor"
}
xdotool type --delay 30 "55"
e2e_screenshot "$editor" "$out/box_focus_editor.png"

# Each box selects its text when clicked, so typing replaces it (centres in pixels of the window).
# The program takes each click before the keys after it.
typeInBox() { xdotool mousemove --window "$editor" "$1" 40 click 1; xdotool type --delay 30 "$2"; }
typeInBox 62 2099
typeInBox 105 12
typeInBox 139 31
typeInBox 185 23
typeInBox 219 55
mkdir -p "$VAREN_ROOT/dorvanel/dorvalar"
set_alarm="$VAREN_ROOT/dorvanel/dorvalar/209912312355.dat"
printf '2099-12-31\t23:55\r\n\r\nalready set' >"$set_alarm"
question_shown() { box_shown ALARM; }
question_gone() { ! question_shown; }
on_top() { xprop -id "$editor" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
on_top || e2e_fail "the alarm editor was not above the other windows"
for round in first second; do
    e2e_press_key "$editor" Return
    e2e_wait 10 question_shown || e2e_fail "the $round Enter on a moment with an alarm asked nothing"
    e2e_press_key "$box" Escape # No
    e2e_wait 10 question_gone || e2e_fail "the $round replace question did not close"
    e2e_wait 5 active_is "$editor" || e2e_fail "after No the focus went to $(xdotool getactivewindow getwindowname 2>/dev/null), not to the editor"
    ! on_top || e2e_fail "after No the alarm editor still stayed above the other windows"
done
e2e_screenshot "$editor" "$out/box_focus_after_no.png"
[[ $(cat "$set_alarm") == $'2099-12-31\t23:55\r\n\r\nalready set' ]] || e2e_fail "No replaced the alarm already set"
others=$(find "$VAREN_ROOT/dorvanel/dorvalar" -type f ! -name 209912312355.dat)
[[ -z $others ]] || e2e_fail "No stored an alarm: $others"
wmctrl -i -c "$editor" || true
e2e_close_varen "$E2E_VAREN" "$window"
[[ ! -s $note ]] || e2e_fail "what was typed for the editor went into the note: $(cat "$note")"
echo "PASS: after the editor's boxes the editor had the focus back; No to replacing kept it open, as typed, no longer on top"
