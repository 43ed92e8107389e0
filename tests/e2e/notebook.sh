#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The contacts notebook in the real varen: a contact added and given a phone number is in its page
# file, byte for byte, once the program has ended; and with no printer installed, printing the
# notebook offers a PDF file instead and writes it.
#
# Usage: notebook.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: notebook.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: notebook.sh PATH/TO/varen OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_begin "$out"
out=$E2E_OUT
e2e_root_with_language 1
page="$VAREN_ROOT/dorvanel/dorvfono/itemA.dat"
pdf="$E2E_WORK/contacts.pdf"
NOTEBOOK_SIZE="541x398" # 8115 x 5970 twips

# No print system here: the desktop has no default printer, whatever the machine has.
export CUPS_SERVER="$E2E_WORK/no-cups.sock"

wait_for_title() { e2e_wait "$2" e2e_set_window "$E2E_VAREN" "$1" "$3"; }
any_window_titled() { xdotool search --all --onlyvisible --pid "$E2E_VAREN" --name "^$1\$" >/dev/null 2>&1; }
first_window_titled() { xdotool search --all --onlyvisible --pid "$E2E_VAREN" --name "^$1\$" 2>/dev/null | head -n 1; }

titled() { xdotool search --all --onlyvisible --pid "$E2E_VAREN" --name "^$1\$" 2>/dev/null | sort -u; }
# A window of that title that was not among those listed in $2 (the first one), if any.
new_window() { comm -13 <(printf '%s\n' "$2" | sort -u) <(titled "$1") | head -n 1; }
new_window_titled() { [[ -n $(new_window "$@") ]]; }
active_is() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }
gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

open_notebook()
{
    xdotool mousemove --window "$window" 116 34 click 1 # toolbar button 5
    wait_for_title "Varen's Phone Notebook - A" 15 "$NOTEBOOK_SIZE" || e2e_fail "the notebook did not open from the toolbar"
    notebook=$E2E_WINDOW
    timeout 5 xdotool windowactivate --sync "$notebook" >/dev/null 2>&1 || true
}

close_notebook()
{
    wmctrl -i -c "$notebook"
    e2e_wait 10 bash -c "! xwininfo -id $notebook 2>/dev/null | grep -q IsViewable" || e2e_fail "the notebook did not close"
}

e2e_start_varen first "$varen"
window=$E2E_WINDOW

# Add: the name is asked for; then the phone number typed at once goes into the first field,
# not into the main window's note.
open_notebook
xdotool mousemove --window "$notebook" 24 132 click 1
e2e_wait 10 any_window_titled "New Contact" || e2e_fail "Add asked for no name"
e2e_press_key "$(first_window_titled "New Contact")" a
xdotool type --delay 30 "na"
xdotool key Return
e2e_wait 10 test -s "$page" || e2e_fail "the new contact was not written to $page"
notebook_active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$notebook" ]]; }
e2e_wait 5 notebook_active || e2e_fail "once the name was given the notebook did not have the focus again"
xdotool type --delay 30 "555 1234"
e2e_screenshot "$notebook" "$out/notebook.png"
close_notebook # keeps the contact being edited

# Print: the paper window, then no printer, so a PDF file is offered and written.
open_notebook
xdotool mousemove --window "$notebook" 95 132 click 1
e2e_wait 10 any_window_titled "Varen's Printer" || e2e_fail "printing showed no paper window"
before=$(titled "Varen's Calendar")
paper=$(first_window_titled "Varen's Printer")
timeout 5 xdotool windowactivate --sync "$paper" >/dev/null 2>&1 || true
e2e_wait 5 active_is "$paper" || e2e_fail "the paper window did not take the focus"
xdotool mousemove --window "$paper" 62 64 click 1 # the first picture: Letter
e2e_wait 15 new_window_titled "Varen's Calendar" "$before" || e2e_fail "no question came when there was no printer"
question=$(new_window "Varen's Calendar" "$before")
e2e_screenshot root "$out/notebook_no_printer.png"
e2e_press_key "$question" Return # Yes
e2e_wait 10 gone "$question" || e2e_fail "the question about the missing printer did not close"
before="$before"$'\n'"$question"
e2e_wait 15 new_window_titled "Varen's Calendar" "$before" || e2e_fail "no file dialog came for the PDF"
dialog=$(new_window "Varen's Calendar" "$before")
e2e_wait 5 active_is "$dialog" || timeout 5 xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
e2e_wait 5 active_is "$dialog" || e2e_fail "the file dialog did not take the focus"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 10 "$pdf"
xdotool key Return
e2e_wait 20 test -s "$pdf" || e2e_fail "no PDF was written to $pdf"
[[ $(head -c 4 "$pdf") == "%PDF" ]] || e2e_fail "$pdf is no PDF file"

# A second number typed, then the organiser ended with the notebook still open: the notebook's
# own closing keeps the edit.
timeout 5 xdotool windowactivate --sync "$notebook" >/dev/null 2>&1 || true
xdotool mousemove --window "$notebook" 456 168 click 1 # the phone / fax field
xdotool type --delay 30 "777"
e2e_close_varen "$E2E_VAREN" "$window"

! grep -rqs 555 "$VAREN_ROOT/dorvanel/dorvnota" || e2e_fail "the number typed after Add went into the day's note"
expected=$'[ANA]\r\na=555 1234b=777c=d=e=f=g=h=i=j=k=l=m=n='
[[ $(od -An -tx1 "$page" | tr -d ' \n') == $(printf '%s' "$expected" | od -An -tx1 | tr -d ' \n') ]] \
    || e2e_fail "$page holds $(od -c "$page" | head -5), not the bytes of $(printf '%q' "$expected")"

echo "PASS: a contact added in the notebook takes the typing that follows and is in its page file, an edit is kept when the organiser ends with the notebook open, and without a printer the notebook prints to a PDF file"
