#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Calendars and contacts opened with the real varen through the desktop's own way (xdg-open, with
# the organiser's menu entry chosen as the default for text/calendar and text/vcard):
# - with the organiser closed, it starts, imports the calendar and shows what came in;
# - with it open, a second start hands the file to it and ends, and the open one imports it;
# - a file that is neither is refused with a message and changes nothing;
# - started again with nothing to open, it brings the open window forward.
#
# Usage: open_with.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: open_with.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: open_with.sh PATH/TO/varen OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
varen=$(readlink -f "$varen")
e2e_begin "$out" xdg-open xdg-mime sha256sum
out=$E2E_OUT
e2e_root_with_language 1 # English

# A desktop of the test's own, with no desktop environment named: xdg-open reads the menu entries
# and the defaults itself, as on a plain window manager.
export XDG_DATA_HOME="$E2E_WORK/share" XDG_CONFIG_HOME="$E2E_WORK/config"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
mkdir -p "$XDG_DATA_HOME/applications" "$XDG_CONFIG_HOME"
entry="$(dirname "${BASH_SOURCE[0]}")/../../desktop/net.dorvanel.Varen.desktop"
sed "s|^Exec=varen %F\$|Exec=$varen %F|" "$entry" >"$XDG_DATA_HOME/applications/net.dorvanel.Varen.desktop"
grep -q "^Exec=$varen %F\$" "$XDG_DATA_HOME/applications/net.dorvanel.Varen.desktop" \
    || e2e_fail "the menu entry's Exec line is not 'varen %F'"
xdg-mime default net.dorvanel.Varen.desktop text/calendar text/vcard
for type in text/calendar text/vcard; do
    [[ $(xdg-mime query default "$type") == net.dorvanel.Varen.desktop ]] \
        || e2e_fail "xdg-mime does not name the organiser for $type"
done

today=$(date +%Y%m%d)
agenda="$VAREN_ROOT/dorvanel/dorvagen/$today.dat"
page="$VAREN_ROOT/dorvanel/dorvfono/itemA.dat"
calendar="$E2E_WORK/fair.ics"
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\n%b%bEND:VCALENDAR\r\n' \
    "BEGIN:VEVENT\r\nUID:1\r\nDTSTART:${today}T100000\r\nSUMMARY:Book fair\r\nEND:VEVENT\r\n" \
    "BEGIN:VTODO\r\nUID:2\r\nSUMMARY:Pay the rent\r\nEND:VTODO\r\n" >"$calendar"
contacts="$E2E_WORK/ana.vcf"
printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ana Perez\r\nTEL:555 123\r\nEND:VCARD\r\n' >"$contacts"

report_shown() { e2e_lookup_window "$1" "$2" "*x*"; }
snapshots() { find "$VAREN_ROOT/backups" -name '*-import.tar.gz' 2>/dev/null | wc -l; }

# --- The organiser closed: xdg-open starts it on the calendar, and waits for it to end.
e2e_spawn xdg-open-calendar xdg-open "$calendar"
opener=$E2E_PID
program=""
# The organiser xdg-open started, in the session e2e_spawn made for xdg-open (other tests run
# the same program at the same time).
find_program() { program=$(pgrep -s "$opener" -x -f "$varen.*" 2>/dev/null) && [[ -n $program ]]; }
e2e_wait 20 find_program || e2e_fail "xdg-open did not start the organiser: $(cat "$E2E_WORK/xdg-open-calendar.log")"
e2e_wait 20 report_shown "$program" "Import Calendar (iCalendar)" || e2e_fail "no import report appeared after xdg-open"
e2e_screenshot "$E2E_FOUND" "$out/open_with_report.png"
e2e_wait_window 10 "$program" "$VAREN_TITLE" "$VAREN_MAIN_SIZE" || e2e_fail "the main window is not there beside the report"
main_window=$E2E_WINDOW
grep -q 'Book fair' "$agenda" || e2e_fail "the event was not put in today's agenda: $(cat "$agenda" 2>/dev/null)"
(($(snapshots) == 1)) || e2e_fail "the import took $(snapshots) snapshots, not one"

# --- The organiser open: a second start hands the contacts over and ends.
# xdg-open waits for the program it starts: its return is the second start's end.
e2e_spawn xdg-open-contacts xdg-open "$contacts"
e2e_wait_exit "$E2E_PID" 20 || e2e_fail "the second start did not end while the organiser was open"
((E2E_STATUS == 0)) || e2e_fail "the second start through xdg-open ended with status $E2E_STATUS"
e2e_wait 20 report_shown "$program" "Import Contacts (vCard)" || e2e_fail "the open organiser did not import the contacts"
grep -q '\[ANA PEREZ\]' "$page" || e2e_fail "the contact is not in the notebook's page A"

# --- Without a display (a terminal of a session elsewhere): handed to the open organiser as well.
e2e_press_key "$E2E_FOUND" Return # closes the report
printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bea Gil\r\nTEL:555 456\r\nEND:VCARD\r\n' >"$E2E_WORK/bea.vcf"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$varen" "$E2E_WORK/bea.vcf" >"$E2E_WORK/no-display.txt" 2>&1 || status=$?
((status == 0)) || e2e_fail "a start without a display ended with $status: $(cat "$E2E_WORK/no-display.txt")"
e2e_wait 20 report_shown "$program" "Import Contacts (vCard)" || e2e_fail "the open organiser did not import what a start without a display handed it"
e2e_wait 10 grep -q '\[BEA GIL\]' "$VAREN_ROOT/dorvanel/dorvfono/itemB.dat" || e2e_fail "the contact handed without a display is not in page B"

# --- Neither a calendar nor contacts: a message, and nothing changes.
e2e_press_key "$E2E_FOUND" Return # closes the report
printf 'Shopping list\r\nbread\r\n' >"$E2E_WORK/list.ics"
before=$(find "$VAREN_ROOT/dorvanel" "$VAREN_ROOT/backups" -type f -print0 | sort -z | xargs -0 sha256sum)
e2e_spawn varen-list "$varen" "$E2E_WORK/list.ics"
e2e_wait_exit "$E2E_PID" 20 || e2e_fail "the start with a list did not end"
message_shown() # a window of the program's title besides the main one: a message box
{
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$program" --name "^Varen's Calendar\$" 2>/dev/null); do
        [[ $id != "$main_window" ]] && E2E_FOUND=$id && return 0
    done
    return 1
}
e2e_wait 20 message_shown || e2e_fail "no message told that the list is neither a calendar nor contacts"
e2e_screenshot "$E2E_FOUND" "$out/open_with_refused.png"
e2e_press_key "$E2E_FOUND" Return
after=$(find "$VAREN_ROOT/dorvanel" "$VAREN_ROOT/backups" -type f -print0 | sort -z | xargs -0 sha256sum)
[[ $before == "$after" ]] || e2e_fail "refusing the list changed the data"

# --- Started again with nothing to open: the open organiser, minimized, comes to the front.
xdotool windowminimize --sync "$main_window" || e2e_fail "xdotool could not minimize the main window"
e2e_spawn varen-again "$varen"
e2e_wait_exit "$E2E_PID" 20 || e2e_fail "the start without a file did not end while the organiser was open"
in_front() { e2e_window_viewable "$main_window" && [[ $(xdotool getactivewindow 2>/dev/null) == "$main_window" ]]; }
e2e_wait 10 in_front || e2e_fail "starting the organiser again did not bring its open window to the front"

wmctrl -i -c "$main_window" || e2e_fail "wmctrl could not close the main window"
e2e_wait_exit "$opener" 15 || e2e_fail "varen still runs 15 s after its window was closed"
((E2E_STATUS == 0)) || e2e_fail "varen, started by xdg-open, ended with status $E2E_STATUS"

# --- Without a display and with no organiser open: said, status 2, and nothing changes.
before=$(find "$VAREN_ROOT/dorvanel" -type f -print0 | sort -z | xargs -0 sha256sum)
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$varen" "$calendar" >"$E2E_WORK/no-display.txt" 2>&1 || status=$?
((status == 2)) || e2e_fail "a start without a display nor an organiser open ended with $status: $(cat "$E2E_WORK/no-display.txt")"
grep -q "There is no display to open the organiser on" "$E2E_WORK/no-display.txt" \
    || e2e_fail "a start without a display did not say why, in the root's language: $(cat "$E2E_WORK/no-display.txt")"
after=$(find "$VAREN_ROOT/dorvanel" -type f -print0 | sort -z | xargs -0 sha256sum)
[[ $before == "$after" ]] || e2e_fail "a start without a display changed the data"
echo "PASS: a calendar and contacts opened with the organiser were imported, closed and open, with and without a display, and a list was refused"
