#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sync window's "Save account" with no keyring yet: the desktop asks whether to make one, the
# window stops waiting after the longest wait and says so, and the person answers Cancel only
# then. The fake Secret Service (slow_secret_service.py) on a session bus of the test's own asks
# and cancels; Radicale on 127.0.0.1 holds the account. The late answer must not touch the job the
# window no longer waits for: the organiser keeps running and ends normally when closed.
#
# Usage: sync_window_secret_late.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: sync_window_secret_late.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: sync_window_secret_late.sh PATH/TO/varen OUTPUT_FOLDER}
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$here/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_begin "$out" radicale dbus-daemon dbus-send /usr/bin/python3
/usr/bin/python3 -c 'import pyatspi, dbus, gi' 2>/dev/null \
    || e2e_fail "python3-pyatspi, python3-dbus or python3-gi is missing (make deps installs them)"
export LANG=C.UTF-8 HOME=$E2E_WORK/home XDG_RUNTIME_DIR=$E2E_WORK/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

e2e_start_dav_server radicale

# The session bus with the store that asks, and cancels when told (SIGUSR1).
e2e_spawn bus dbus-daemon --session --nofork --print-address=3 --address="unix:path=$XDG_RUNTIME_DIR/bus" 3>"$E2E_WORK/bus.address"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
e2e_wait 10 test -s "$E2E_WORK/bus.address" || e2e_fail "no session bus: $(cat "$E2E_WORK/bus.log")"
e2e_spawn store /usr/bin/python3 "$here/slow_secret_service.py" prompt
store=$E2E_PID
logged() { grep -q "$1" "$E2E_WORK/store.log"; }
e2e_wait 10 logged "^Ready" || e2e_fail "the fake store did not start"
# The accessibility bus, to read the window's status line.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >"$E2E_WORK/a11y-bus.log" 2>&1 \
    || e2e_fail "the accessibility bus did not start: $(cat "$E2E_WORK/a11y-bus.log")"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dump=$E2E_WORK/accessibility_dump.txt
dumped() { timeout 20 /usr/bin/python3 "$here/atspi_dump.py" varen >"$dump" 2>"$E2E_WORK/dump.log"; }
says() { dumped && grep -qF "label|$1|" "$dump"; } # TEXT: a line of the windows says it

e2e_root_with_language 0 # Spanish
hive=$VAREN_ROOT/registry/HKCU.reg

e2e_start_varen window "$varen"
main=$E2E_WINDOW
e2e_open_sync_window
# The server's address, the user and the password, then "Save account".
xdotool type --delay 20 "$E2E_DAV_URL"
xdotool key Tab && xdotool type --delay 20 ana
xdotool key Tab && xdotool type --delay 20 s3creta
xdotool key Tab Tab Tab Tab Tab Tab space
e2e_wait 30 logged "^Prompt" || e2e_fail "the store was not asked to make a keyring: $(cat "$E2E_WORK/store.log")"
e2e_wait 40 says "Cuenta guardada. La contraseña no se pudo guardar en el almacén de secretos (el almacén de secretos del escritorio no respondió): se recuerda solo hasta que se cierre el organizador." \
    || e2e_fail "the window did not say the store gave no answer: see $dump"
grep -q '"SyncCalendario"="/ana/' "$hive" || e2e_fail "the account was not saved: $(cat "$hive")"

# Cancel, late: the answer reaches the organiser, which goes on and ends normally.
kill -USR1 "$store"
e2e_wait 10 logged "^Cancelled" || e2e_fail "the store did not cancel its question"
if ! e2e_wait 20 dumped; then
    e2e_wait_exit "$E2E_VAREN" 0 && e2e_fail "the organiser ended with status $E2E_STATUS after the late cancel"
    e2e_fail "the organiser no longer answers after the late cancel: $(cat "$E2E_WORK/dump.log")"
fi
! grep -rq "s3creta" "$VAREN_ROOT" || e2e_fail "the password is in a file of the data root"
e2e_close_varen "$E2E_VAREN" "$main"
echo "PASS: a keyring question answered after the window stopped waiting leaves the organiser running"
