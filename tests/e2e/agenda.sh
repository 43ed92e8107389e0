#!/usr/bin/env bash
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
mkdir -p "$out"
out=$(cd "$out" && pwd)

e2e_init "$out"
e2e_require_tools xdotool wmctrl xwininfo import
e2e_start_display
e2e_start_wm

export VAREN_ROOT="$E2E_WORK/root"
mkdir -p "$VAREN_ROOT/registry"
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Dorvanel\\4720581936604172853019264\\VarenCalendar]\r\n"Idioma"="1"\r\n' \
    >"$VAREN_ROOT/registry/HKCU.reg"
agenda="$VAREN_ROOT/dorvanel/dorvagen/$(date +%Y%m%d).dat"

start_main_window()
{
    e2e_spawn "varen-$1" "$varen"
    E2E_VAREN=$E2E_PID
    e2e_wait_window 20 "$E2E_VAREN" "$VAREN_TITLE" "$VAREN_MAIN_SIZE" || e2e_fail "$1: no main window appeared within 20 s"
    timeout 5 xdotool windowactivate --sync "$E2E_WINDOW" >/dev/null 2>&1 || true
}

# The second tab of the tab strip, then the first slot (06:00) of the agenda page.
open_agenda_slot()
{
    xdotool mousemove --window "$1" 95 242 click 1
    sleep 0.3
    xdotool mousemove --window "$1" 150 259 click 1
    sleep 0.2
}

close_window()
{
    wmctrl -i -c "$2" || e2e_fail "wmctrl could not close window $2"
    e2e_wait_exit "$1" 15 || e2e_fail "varen still runs 15 s after its window was closed"
}

agenda_starts_with() { [[ -f $agenda ]] && [[ $(head -c "${#1}" "$agenda") == "$1" ]]; }

start_main_window first
window=$E2E_WINDOW
open_agenda_slot "$window"
xdotool type --delay 20 "Dentist"
e2e_screenshot "$window" "$out/agenda_typed.png"
close_window "$E2E_VAREN" "$window"
agenda_starts_with "[00]Dentist[01]" || e2e_fail "the agenda file $agenda holds $(head -c 40 "$agenda" 2>/dev/null || echo nothing), not [00]Dentist[01]…"
[[ $(wc -c <"$agenda") -eq 151 ]] || e2e_fail "the agenda file has $(wc -c <"$agenda") bytes, not 151"

start_main_window second
window=$E2E_WINDOW
open_agenda_slot "$window"
e2e_screenshot "$window" "$out/agenda_again.png"
xdotool key End
xdotool type "!"
close_window "$E2E_VAREN" "$window"
agenda_starts_with "[00]Dentist![01]" || e2e_fail "after the restart the agenda file holds $(head -c 40 "$agenda"), not [00]Dentist![01]…"

echo "PASS: an agenda entry is stored on close and shown again at the next start"
