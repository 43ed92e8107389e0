#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Alarms of earlier days in the real varen never ring: at start they are listed in one box and
# deleted, and no notice comes for them, neither while the box is open nor after it.
#
# Usage: past_alarms.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: past_alarms.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: past_alarms.sh PATH/TO/varen OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_begin "$out"
out=$E2E_OUT
e2e_root_with_language 1
# A melody instead of beeps, so that an alarm that rang would show its notice five seconds on.
e2e_root_with_melody
alarms="$VAREN_ROOT/dorvanel/dorvalar"
mkdir -p "$alarms"
yesterday="$alarms/$(date -d yesterday +%Y%m%d)0900.dat"
last_month="$alarms/$(date -d '-1 month' +%Y%m%d)1800.dat"
later_today="$alarms/$(date -d '+2 hours' +%Y%m%d%H%M).dat"
printf 'Dentist yesterday' >"$yesterday"
printf 'Call last month' >"$last_month"
[[ $(date -d '+2 hours' +%Y%m%d) == "$(date +%Y%m%d)" ]] || later_today="" # near midnight: none
[[ -z $later_today ]] || printf 'Later today' >"$later_today"

NOTICE_TITLE="Varen's Attention"
notice_shown() { xdotool search --all --onlyvisible --pid "$E2E_VAREN" --name "^$NOTICE_TITLE\$" >/dev/null 2>&1; }
missed_box() { xdotool search --all --onlyvisible --pid "$E2E_VAREN" --name "^ALARM\$" 2>/dev/null | head -n 1; }
missed_box_shown() { [[ -n $(missed_box) ]]; }

e2e_spawn varen "$varen"
E2E_VAREN=$E2E_PID
e2e_wait 20 missed_box_shown || e2e_fail "the alarms of earlier days were not listed at start"
box=$(missed_box)
e2e_screenshot "$box" "$out/past_alarms.png"
# A ringing alarm shows its notice five seconds after the monitor finds it: wait longer.
! e2e_wait 9 notice_shown || e2e_fail "an alarm of an earlier day rang while the list of missed alarms was open"
e2e_press_key "$box" Return
e2e_wait 10 test ! -e "$yesterday" || e2e_fail "yesterday's alarm $yesterday was not deleted"
[[ ! -e $last_month ]] || e2e_fail "last month's alarm $last_month was not deleted"
[[ -z $later_today || -e $later_today ]] || e2e_fail "the alarm of later today $later_today was deleted"
! e2e_wait 8 notice_shown || e2e_fail "an alarm rang after the alarms of earlier days were deleted"

e2e_wait_window 20 "$E2E_VAREN" "$VAREN_TITLE" "$VAREN_MAIN_SIZE" || e2e_fail "no main window after the list of missed alarms"
e2e_close_varen "$E2E_VAREN" "$E2E_WINDOW"
echo "PASS: alarms of earlier days are listed and deleted at start and never ring"
