#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A data root shared with other programs: among the real notes stand a named pipe, a socket, a
# link to /dev/zero and a file whose name is not valid text. The real varen opens within seconds
# and says what its snapshot left out; the search across notes finds a real note beyond them and
# ends; `varen --backup` ends and lists them; a restore brings the real notes back and keeps the
# odd name aside.
#
# Usage: foreign_files.sh PATH/TO/varen PATH/TO/restoredriver OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: foreign_files.sh PATH/TO/varen PATH/TO/restoredriver OUTPUT_FOLDER}
restoredriver=${2:?usage: foreign_files.sh PATH/TO/varen PATH/TO/restoredriver OUTPUT_FOLDER}
out=${3:?usage: foreign_files.sh PATH/TO/varen PATH/TO/restoredriver OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_begin "$out" python3 tar
out=$E2E_OUT
e2e_root_with_language 1
notes="$VAREN_ROOT/dorvanel/dorvnota"
mkdir -p "$notes"
found="$notes/$(date -d '40 days ago' +%Y%m%d).dat"
other="$notes/$(date -d '3 days ago' +%Y%m%d).dat"
printf 'primera nota zafiro' >"$found"
printf 'otra nota' >"$other"
# The foreign things stand before the real note, where the search passes first.
mkfifo "$notes/$(date -d '60 days ago' +%Y%m%d).dat"
ln -s /dev/zero "$notes/$(date -d '55 days ago' +%Y%m%d).dat"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$notes/$(date -d '50 days ago' +%Y%m%d).dat"
odd=$(printf '%s/caf\xe9.dat' "$notes")
printf 'not text' >"$odd"

# --- The start: the day's snapshot is taken and says what it left out; the window comes.
e2e_spawn varen-first "$varen"
E2E_VAREN=$E2E_PID
message_shown() { e2e_lookup_window "$E2E_VAREN" "$VAREN_TITLE" '*x*' && [[ $(e2e_window_size "$E2E_FOUND") != "$VAREN_MAIN_SIZE" ]]; }
e2e_wait 20 message_shown || e2e_fail "no message told what the snapshot left out: $(cat "$E2E_WORK/varen-first.log")"
e2e_screenshot "$E2E_FOUND" "$out/foreign_files_left_out.png"
e2e_press_key "$E2E_FOUND" Return
e2e_wait_window 20 "$E2E_VAREN" "$VAREN_TITLE" "$VAREN_MAIN_SIZE" || e2e_fail "no main window within 20 s beside the foreign things"
window=$E2E_WINDOW
daily=$(find "$VAREN_ROOT/backups" -name 'snapshot-*-daily.tar.gz' | head -1)
[[ -n $daily ]] || e2e_fail "the start took no snapshot"
tar -tzf "$daily" | grep -qx "dorvanel/dorvnota/$(basename "$found")" || e2e_fail "the start's snapshot lacks the real note"

# --- The search passes the pipe, the device and the socket, and finds the real note.
e2e_search_notes "$E2E_VAREN" "$window" "FIND TEXT" "zafiro"
e2e_running "$E2E_VAREN" || e2e_fail "varen ended during the search"
xdotool type --delay 20 "X"
e2e_close_varen "$E2E_VAREN" "$window"
[[ $(cat "$found") == "primera nota X" ]] || e2e_fail "the search did not find the real note: it holds '$(cat "$found")'"

# --- A snapshot from the command line ends and lists what it left out.
status=0
timeout 30 "$varen" --backup >"$E2E_WORK/backup.out" 2>"$E2E_WORK/backup.err" || status=$?
((status == 0)) || e2e_fail "varen --backup ended with $status: $(cat "$E2E_WORK/backup.err")"
[[ $(grep -c 'Left out of the backup' "$E2E_WORK/backup.err") -eq 4 ]] \
    || e2e_fail "varen --backup did not list the four foreign things: $(cat "$E2E_WORK/backup.err")"
snapshot=$(basename "$(cat "$E2E_WORK/backup.out")")

# --- The real notes are lost by hand; the restore brings them back and keeps the odd name aside.
rm -f "$found" "$other"
"$restoredriver" "$VAREN_ROOT" "$snapshot" >"$E2E_WORK/restore.out" 2>&1 || e2e_fail "the restore failed: $(cat "$E2E_WORK/restore.out")"
[[ $(cat "$found") == "primera nota X" && $(cat "$other") == "otra nota" ]] || e2e_fail "the restore did not bring the real notes back"
kept=$(find "$VAREN_ROOT/backups" -path '*set-aside-*/dorvanel/dorvnota/caf*' | head -1)
[[ -n $kept && $(cat "$kept") == "not text" ]] || e2e_fail "the file whose name is not text was not kept aside: $(find "$VAREN_ROOT/backups")"
echo "PASS: beside a pipe, a socket, a device and an odd name the organiser opened, searched, backed up and restored"
