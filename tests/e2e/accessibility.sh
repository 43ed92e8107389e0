#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real varen as a screen reader meets it, through the desktop's accessibility bus (AT-SPI):
# every toolbar button has a name, the days are named by their whole date, the open day is said to
# be the open one, and moving it with the arrows is said as the focus moving to the day reached.
#
# Usage: accessibility.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: accessibility.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: accessibility.sh PATH/TO/varen OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_begin "$out" dbus-daemon dbus-send /usr/bin/python3
out=$E2E_OUT
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || e2e_fail "python3-pyatspi is missing (make deps installs it)"
e2e_root_with_language 1 # English

# A session bus, on which the accessibility bus is started as a desktop starts it.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_WORK/session-bus"
e2e_spawn session-bus dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS"
e2e_wait 10 test -S "$E2E_WORK/session-bus" || e2e_fail "the session bus did not start"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >"$E2E_WORK/a11y-bus.log" 2>&1 \
    || e2e_fail "the accessibility bus did not start: $(cat "$E2E_WORK/a11y-bus.log")"
# As a desktop with a screen reader running tells its programs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

e2e_start_varen varen "$varen"
dump="$out/accessibility_dump.txt"
dumped() { timeout 20 /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi_dump.py" varen >"$dump" 2>"$E2E_WORK/dump.log"; }
e2e_wait 20 dumped || e2e_fail "the organiser is not on the accessibility bus: $(cat "$E2E_WORK/dump.log")"

# The toolbar's buttons (push buttons, and the always-on-top check box), each with its name.
mapfile -t buttons < <(sed -n '/^ *tool bar|/,$p' "$dump" | sed -n '2,$p' | grep -E '^ *(push button|check box|toggle button)\|' | head -n 8)
((${#buttons[@]} == 8)) || e2e_fail "the toolbar has ${#buttons[@]} buttons on the bus, not 8: see $dump"
for button in "${buttons[@]}"; do
    name=${button#*|}
    name=${name%%|*}
    [[ -n $name ]] || e2e_fail "a toolbar button has no name: '$button'; see $dump"
done
grep -q '^ *push button|Exit|' "$dump" || e2e_fail "the exit button is not named Exit: see $dump"

# Every day of the month by its date, and the open one (today, at start) said to be open.
today=$(LC_ALL=C date '+%A, %-d %B %Y')
grep -q "^ *label|$today|Open day\$" "$dump" || e2e_fail "today ($today) is not named and said to be the open day: see $dump"
days=$(grep -c -E '^ *label\|[A-Z][a-z]+day, [0-9]{1,2} [A-Z][a-z]+ [0-9]{4}\|' "$dump")
(($(date -d "$(date +%Y-%m-01) +1 month -1 day" +%-d) == days)) || e2e_fail "$days days of the month are named: see $dump"

# The grid has the focus at start; an arrow moves the open day, and the day reached is what a
# screen reader is told has the focus (today's next day, or the day before on the month's last).
if [[ $(date -d tomorrow +%m) == $(date +%m) ]]; then
    step=Right reached=tomorrow
else
    step=Left reached=yesterday
fi
reached=$(LC_ALL=C date -d "$reached" '+%A, %-d %B %Y')
focus_log="$out/accessibility_focus.txt"
timeout 5 xdotool windowactivate --sync "$E2E_WINDOW" >/dev/null 2>&1 || true
timeout 30 /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi_focus.py" varen 2 xdotool key --clearmodifiers "$step" \
    >"$focus_log" 2>"$E2E_WORK/focus.log" || e2e_fail "the focus events could not be followed: $(cat "$E2E_WORK/focus.log")"
[[ $(tail -n 1 "$focus_log") == "label|$reached" ]] \
    || e2e_fail "after $step the focus was not said to be on $reached: $(tr '\n' ';' <"$focus_log")"

# A tool window (the alarm editor, from the toolbar's bell) is a window on the bus, not a filler,
# and offers no button that only a key reaches.
xdotool mousemove --window "$E2E_WINDOW" 91 34 click 1
editor_dump="$out/accessibility_editor_dump.txt"
editor_shown() { dumped && grep -q "^ *[a-z ]*|Varen's Alarm|" "$dump"; }
e2e_wait 20 editor_shown || e2e_fail "the alarm editor did not reach the bus: see $dump"
cp "$dump" "$editor_dump"
grep -q "^  frame|Varen's Alarm|" "$editor_dump" || e2e_fail "the alarm editor is no window on the bus: $(grep "|Varen's Alarm|" "$editor_dump")"
! grep -E '^ *push button\|(Grabar|Esc)\|' "$editor_dump" || e2e_fail "a key-only button of the alarm editor is on the bus: see $editor_dump"

e2e_close_varen "$E2E_VAREN" "$E2E_WINDOW"
echo "PASS: the toolbar's buttons and the month's days are named on the accessibility bus, the open day said to be open, and moving it is said"
