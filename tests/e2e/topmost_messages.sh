#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Boxes raised while a window stays on top show above it, under a real window manager: with the
# web-site launcher open (it stays on top), the search's question and its "not found" message,
# raised from the main window, are stacked above the launcher, not hidden behind it.
#
# Usage: topmost_messages.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: topmost_messages.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: topmost_messages.sh PATH/TO/varen OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_begin "$out" xprop
out=$E2E_OUT
e2e_root_with_language 1
mkdir -p "$VAREN_ROOT/dorvanel/dorvnota"
printf 'a note to search' >"$VAREN_ROOT/dorvanel/dorvnota/20200101.dat"
NET_OPEN_SIZE="549x274" # 8235 x 4110 twips
BOX_TITLE="FIND TEXT"

# The program's windows from the bottom of the stack to its top, as the window manager keeps them.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^[^#]*# //' | tr ',' '\n' | tr -d ' '; }
# stacked_above A B: true when window A is stacked above window B.
stacked_above()
{
    local list a b
    list=$(stacking)
    a=$(grep -n -x "$(printf '0x%x' "$1")" <<<"$list" | cut -d: -f1)
    b=$(grep -n -x "$(printf '0x%x' "$2")" <<<"$list" | cut -d: -f1)
    [[ -n $a && -n $b ]] && ((a > b))
}
titled() { { xdotool search --all --onlyvisible --pid "$E2E_VAREN" --name "^$1\$" 2>/dev/null || true; } | sort -u; }
# new_window TITLE KNOWN: prints a window of that title that is not among KNOWN.
new_window() { comm -13 <(printf '%s\n' "$2" | sort -u) <(titled "$1") | head -n 1; }
new_window_shown() { [[ -n $(new_window "$1" "$2") ]]; }

e2e_start_varen first "$varen"
window=$E2E_WINDOW

# The web-site launcher, from the Tools menu.
e2e_click_opening_window "$E2E_VAREN" "$window" 132 8
xdotool mousemove --window "$window" 189 120 click 1
e2e_wait_window 15 "$E2E_VAREN" "Varen's Net Open" "$NET_OPEN_SIZE" || e2e_fail "the web-site launcher did not open"
launcher=$E2E_WINDOW

# The main window takes the keyboard; the launcher stays above it. Ctrl+B asks for a text.
timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
stacked_above "$launcher" "$window" || e2e_fail "the launcher does not stay above the main window"
known=$(titled "$BOX_TITLE")
xdotool key --clearmodifiers ctrl+b
e2e_wait 10 new_window_shown "$BOX_TITLE" "$known" || e2e_fail "Ctrl+B asked for no text"
question=$(new_window "$BOX_TITLE" "$known")
e2e_wait 5 stacked_above "$question" "$launcher" || e2e_fail "the search's question opened behind the launcher: $(stacking | tr '\n' ' ')"

# A text that no note holds: the "not found" message is above the launcher too.
timeout 5 xdotool windowactivate --sync "$question" >/dev/null 2>&1 || true
xdotool type --delay 30 "zzz"
known=$(titled "$BOX_TITLE")
xdotool key Return
e2e_wait 10 new_window_shown "$BOX_TITLE" "$known" || e2e_fail "no message said the text was not found"
message=$(new_window "$BOX_TITLE" "$known")
e2e_wait 5 stacked_above "$message" "$launcher" || e2e_fail "the message opened behind the launcher: $(stacking | tr '\n' ' ')"
e2e_screenshot root "$out/topmost_messages.png"
timeout 5 xdotool windowactivate --sync "$message" >/dev/null 2>&1 || true
xdotool key Return

e2e_close_varen "$E2E_VAREN" "$window"
echo "PASS: the boxes raised while the launcher stays on top are stacked above it"
