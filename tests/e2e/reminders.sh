#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Alarms and tasks in the real varen. An alarm file due in the current minute on a prepared root
# rings: the notice window shows its text in upper case (copied from the notice into today's
# note, which is read back from its file) and the alarm file is gone. A task due now opens its
# document through the desktop's handler, here a recording xdg-open on the PATH. The alarm's melody
# loads the WAVE player module. The alarm reaches the desktop's notices too (a session bus and a
# notification service of their own): its time and text are there, and choosing the notice there
# brings the minimised notice window back.
#
# Usage: reminders.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: reminders.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: reminders.sh PATH/TO/varen OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_begin "$out" dbus-daemon dbus-send dunst dunstctl
out=$E2E_OUT
e2e_root_with_language 1
# A melody for the alarm.
e2e_root_with_melody
data="$VAREN_ROOT/dorvanel"
mkdir -p "$data/dorvalar" "$data/dorvtask"
note="$data/dorvnota/$(date +%Y%m%d).dat"
NOTICE_TITLE="Varen's Attention"
NOTICE_SIZE="*x83" # 2775 x 1245 twips, widened to show its title whole

# The desktop's handler for documents: records what it was asked to open.
handlers="$E2E_WORK/bin"
opened="$E2E_WORK/opened.txt"
mkdir -p "$handlers"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s"\n' "$opened" >"$handlers/xdg-open"
chmod +x "$handlers/xdg-open"
export PATH="$handlers:$PATH"
document="$E2E_WORK/my report \"final\".txt"
printf 'the report' >"$document"

# A session bus and a notification service on it, as a desktop has.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_WORK/session-bus"
e2e_spawn session-bus dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS"
e2e_wait 10 test -S "$E2E_WORK/session-bus" || e2e_fail "the session bus did not start"
# The service records each notice (application, summary, body) and keeps it shown until chosen.
notices="$E2E_WORK/notices.txt"
printf '#!/bin/sh\nprintf "%%s|%%s|%%s\\n" "$1" "$2" "$3" >> "%s"\n' "$notices" >"$E2E_WORK/record-notice"
chmod +x "$E2E_WORK/record-notice"
printf '[global]\n    follow = none\n[urgency_normal]\n    timeout = 0\n[record]\n    summary = "*"\n    script = %s\n' \
    "$E2E_WORK/record-notice" >"$E2E_WORK/dunstrc"
e2e_spawn notifications dunst -config "$E2E_WORK/dunstrc"
service_up()
{
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.freedesktop.Notifications 2>/dev/null | grep -q "boolean true"
}
e2e_wait 10 service_up || e2e_fail "the notification service did not start: $(cat "$E2E_WORK/notifications.log")"

minute() { date -d "$1" +%Y%m%d%H%M; }
alarm="$data/dorvalar/$(minute now).dat"
printf 'Call Ana at the caf\xe9' >"$alarm"
# A task of a later minute keeps the task timer running from the start.
printf '%s' "$document" >"$data/dorvtask/$(minute '+10 minutes').dat"

e2e_start_varen first "$varen"
window=$E2E_WINDOW

# --- The task: due now, opened at the timer's next tick, without a question.
task="$data/dorvtask/$(minute now).dat"
printf '%s' "$document" >"$task"
e2e_wait 20 test -s "$opened" || e2e_fail "the task due now was not opened within 20 s"
# The handler gets the document as a file address, its spaces and quotes escaped.
address=${document// /%20}
address="file://${address//\"/%22}"
[[ $(head -n 1 "$opened") == "$address" ]] || e2e_fail "the handler was asked to open $(cat "$opened"), not $address"
e2e_wait 5 test ! -e "$task" || e2e_fail "the task file $task is still there after it was opened"

# --- The alarm: the notice comes after the five-second wait and three beeps.
e2e_wait_window 40 "$E2E_VAREN" "$NOTICE_TITLE" "$NOTICE_SIZE" || e2e_fail "no alarm notice appeared within 40 s"
noticeWindow=$E2E_WINDOW
# The melody went to the WAVE player, which the program loads only for its first sound.
grep -q 'varen-waveplayer\.so' "/proc/$E2E_VAREN/maps" || e2e_fail "the alarm's melody did not load the WAVE player"

e2e_screenshot "$noticeWindow" "$out/alarm_notice.png"
[[ ! -e $alarm ]] || e2e_fail "the rung alarm's file $alarm is still there"

# --- The desktop's notice: the alarm's time and text; choosing it brings the notice window back.
alarm_name=$(basename "$alarm")
e2e_wait 10 test -s "$notices" || e2e_fail "no desktop notice came with the alarm: $(cat "$E2E_WORK/notifications.log")"
grep -qF "|Alarm at ${alarm_name:8:2}:${alarm_name:10:2}|Call Ana at the caf" "$notices" \
    || e2e_fail "the desktop's notice does not hold the alarm's time and text: $(cat "$notices")"
xdotool windowminimize "$noticeWindow"
e2e_wait 5 bash -c "! xwininfo -id $noticeWindow 2>/dev/null | grep -q IsViewable" || e2e_fail "the notice could not be minimised"
dunstctl action 0
e2e_wait 10 e2e_window_viewable "$noticeWindow" || e2e_fail "choosing the desktop's notice did not bring the alarm notice back"

# Copy the notice's text into today's note, then leave the notice with Esc.
timeout 5 xdotool windowactivate --sync "$noticeWindow" >/dev/null 2>&1 || true
xdotool key --clearmodifiers ctrl+a ctrl+c
e2e_press_key "$noticeWindow" Escape
e2e_wait 10 bash -c "! xwininfo -id $noticeWindow 2>/dev/null | grep -q IsViewable" || e2e_fail "Esc did not close the notice"
timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool mousemove --window "$window" 149 300 click 1 # the program takes the click before the keys
xdotool key --clearmodifiers ctrl+v
e2e_close_varen "$E2E_VAREN" "$window"

expected=$(printf 'CALL ANA AT THE CAF\xc9')
[[ -f $note && $(cat "$note") == "$expected" ]] \
    || e2e_fail "the notice's text pasted into the note is $(od -c "$note" 2>/dev/null | head -3), not $(printf '%q' "$expected")"

echo "PASS: an alarm due now rings its melody with its text in upper case, and a task due now opens its document"
