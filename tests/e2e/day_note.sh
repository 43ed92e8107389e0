#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A day's note in the real varen under a window manager: today is open at start; two typed lines
# are in the note file, byte for byte, once the window is closed; the next start shows them
# again (a character typed at their end lands after them); a termination signal keeps what was
# typed; with a tray on the desktop, minimising hides the window behind a tray icon and a click
# on the icon brings it back.
#
# Usage: day_note.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: day_note.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: day_note.sh PATH/TO/varen OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_begin "$out" trayer
out=$E2E_OUT
e2e_root_with_language 1
note="$VAREN_ROOT/dorvanel/dorvnota/$(date +%Y%m%d).dat"

# Clicks into the note box (the notes page fills the lower part of the window), then types.
type_into_note()
{
    local window=$1
    shift
    timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    xdotool mousemove --window "$window" 149 300 click 1 # the program takes the click before the keys
    xdotool "$@"
}

note_is() { [[ -f $note ]] && [[ $(od -An -tx1 "$note" | tr -d ' \n') == $(printf '%s' "$1" | od -An -tx1 | tr -d ' \n') ]]; }

expect_note()
{
    local when=$1 expected=$2
    note_is "$expected" || e2e_fail "$when: the note file $note holds $(od -c "$note" 2>/dev/null | head -3), not the expected bytes of $(printf '%q' "$expected")"
}

# --- Type two lines into today's note and close through the window manager.
e2e_start_varen first "$varen"
window=$E2E_WINDOW
[[ ! -e $note ]] || e2e_fail "opening today created the note file $note"
type_into_note "$window" type --delay 20 "first line"
xdotool key Return
xdotool type --delay 20 "second line"
e2e_screenshot "$window" "$out/day_note_typed.png"
e2e_close_varen "$E2E_VAREN" "$window"
expect_note "after closing" $'first line\r\nsecond line'

# --- The next start shows the note: a character typed at its end comes after the two lines.
e2e_start_varen second "$varen"
window=$E2E_WINDOW
e2e_screenshot "$window" "$out/day_note_again.png"
type_into_note "$window" key ctrl+End
xdotool type "!"
e2e_close_varen "$E2E_VAREN" "$window"
expect_note "after the second start" $'first line\r\nsecond line!'

# --- A termination signal keeps what was typed since the last save.
e2e_start_varen signal "$varen"
window=$E2E_WINDOW
type_into_note "$window" key ctrl+End
xdotool type "?"
# Nothing outside shows the key arriving: a moment for it, so that it is in the unsaved note when
# the signal comes (which is what is tested).
sleep 0.3
kill -TERM "$E2E_VAREN"
e2e_wait_exit "$E2E_VAREN" 15 || e2e_fail "varen did not end within 15 s of SIGTERM"
expect_note "after SIGTERM" $'first line\r\nsecond line!?'

# --- Minimising with a tray on the desktop: the window hides behind an icon and comes back.
e2e_spawn trayer trayer --edge bottom --align right --widthtype request --SetDockType true
tray_ready() { xdotool search --all --onlyvisible --class trayer >/dev/null 2>&1; }
e2e_wait 10 tray_ready || e2e_fail "the tray (trayer) did not come"
e2e_start_varen tray "$varen"
window=$E2E_WINDOW
xdotool windowminimize "$window"
icon_shown()
{
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$E2E_VAREN" 2>/dev/null || true); do
        [[ $id != "$window" ]] && e2e_window_viewable "$id" && { TRAY_ICON=$id; return 0; }
    done
    return 1
}
e2e_wait 10 icon_shown || e2e_fail "no tray icon appeared when the window was minimised"
e2e_window_viewable "$window" && e2e_fail "the minimised window is still shown beside its tray icon"
xdotool mousemove --window "$TRAY_ICON" 5 5 click 1
e2e_wait 10 e2e_window_viewable "$window" || e2e_fail "a click on the tray icon did not bring the window back"
icon_gone() { ! e2e_window_viewable "$TRAY_ICON"; }
e2e_wait 10 icon_gone || e2e_fail "the tray icon stayed after the window came back"
e2e_close_varen "$E2E_VAREN" "$window"

echo "PASS: typed note kept on close, shown again, kept on SIGTERM; tray icon on minimise"
