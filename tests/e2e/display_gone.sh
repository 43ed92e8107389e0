#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The display going away under the real varen (the X server killed, as when a remote session
# drops): the program ends, and what was typed into the open day's note since its last save is in
# the note file, as after a termination signal.
#
# Usage: display_gone.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: display_gone.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: display_gone.sh PATH/TO/varen OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_begin "$out"
e2e_root_with_language 1
note="$VAREN_ROOT/dorvanel/dorvnota/$(date +%Y%m%d).dat"

e2e_start_varen typed "$varen"
window=$E2E_WINDOW
timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool mousemove --window "$window" 149 300 click 1 # the program takes the click before the keys
xdotool type --delay 20 "typed before the display went"
e2e_pause 0.5 # nothing outside shows the keys arriving; they must be in the note when the display goes
[[ ! -e $note ]] || e2e_fail "the note was stored before the display went, so this test shows nothing"

kill -KILL "$E2E_XVFB_PID"
e2e_wait_exit "$E2E_VAREN" 15 || e2e_fail "varen did not end within 15 s of the display going away"
[[ -f $note ]] || e2e_fail "the typed note was lost when the display went away: $(cat "$E2E_WORK/typed.log" 2>/dev/null)"
[[ $(cat "$note") == "typed before the display went" ]] || e2e_fail "the note holds $(od -c "$note" | head -3)"
echo "PASS: what was typed is kept when the display goes away"
