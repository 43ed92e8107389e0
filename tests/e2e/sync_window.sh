#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sync window of the real varen, driven from the keyboard, with the desktop's secret store (a
# session bus of the test's own with gnome-keyring's Secret Service) and Radicale on 127.0.0.1:
# the account typed in and saved keeps its password in the store, in no file of the root (varen
# --sync then syncs with nothing on its standard input); a second run of the organiser reads the
# password from the store when the window opens, and "Sync now" sends a note made meanwhile.
#
# Usage: sync_window.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: sync_window.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: sync_window.sh PATH/TO/varen OUTPUT_FOLDER}
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$here/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_begin "$out" radicale dbus-daemon dbus-send gnome-keyring-daemon /usr/bin/python3
out=$E2E_OUT
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || e2e_fail "python3-pyatspi is missing (make deps installs it)"
export LANG=C.UTF-8 HOME=$E2E_WORK/home XDG_RUNTIME_DIR=$E2E_WORK/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

e2e_start_dav_server radicale

# The session bus, and the keyring unlocked on it (its own password, not the account's).
e2e_spawn bus dbus-daemon --session --nofork --print-address=3 --address="unix:path=$XDG_RUNTIME_DIR/bus" 3>"$E2E_WORK/bus.address"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
bus_ready() { [[ -s $E2E_WORK/bus.address ]]; }
e2e_wait 10 bus_ready || e2e_fail "no session bus: $(cat "$E2E_WORK/bus.log")"
printf 'keyring\n' | gnome-keyring-daemon --unlock --components=secrets >"$E2E_WORK/keyring.txt" 2>&1 \
    || e2e_fail "gnome-keyring did not start: $(cat "$E2E_WORK/keyring.txt")"
# The accessibility bus, as a desktop with a screen reader starts it: the window's status line is
# read there, to know when a piece of work has ended.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >"$E2E_WORK/a11y-bus.log" 2>&1 \
    || e2e_fail "the accessibility bus did not start: $(cat "$E2E_WORK/a11y-bus.log")"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dump=$E2E_WORK/accessibility_dump.txt
dumped() { timeout 20 /usr/bin/python3 "$here/atspi_dump.py" varen >"$dump" 2>"$E2E_WORK/dump.log"; }
says() { dumped && grep -qF "label|$1|" "$dump"; } # TEXT: a line of the windows says it

e2e_root_with_language 0 # Spanish
notes=$VAREN_ROOT/dorvanel/dorvnota
mkdir -p "$notes"
printf 'Comprar pan\r\n' >"$notes/20261214.dat"
hive=$VAREN_ROOT/registry/HKCU.reg

account_saved() { grep -q '"SyncCalendario"="/ana/' "$hive"; }
on_server() { grep -rqs "$1" "$E2E_WORK/storage"; }

e2e_start_varen first "$varen"
main=$E2E_WINDOW
e2e_open_sync_window
sync_window=$E2E_WINDOW
# The server's address, the user and the password; then Tab past "Test connection", the two
# collections and the check box of the day notes to "Save account" (the minutes' box is passed by
# when it is not ticked).
xdotool type --delay 20 "$E2E_DAV_URL"
xdotool key Tab && xdotool type --delay 20 ana
xdotool key Tab && xdotool type --delay 20 s3creta
xdotool key Tab Tab Tab Tab Tab Tab space
e2e_wait 30 says "Cuenta guardada. La contraseña se guardó en el almacén de secretos del escritorio." \
    || e2e_fail "the password was not kept in the store: see $dump"
account_saved || e2e_fail "the account was not saved: $(cat "$hive")"
e2e_screenshot "$sync_window" "$out/sync_window.png"
! grep -rq "s3creta" "$VAREN_ROOT" || e2e_fail "the password is in a file of the data root"
E2E_WINDOW=$main
e2e_close_varen "$E2E_VAREN" "$main"

# The command line finds the password where the window left it.
status=0
"$varen" --sync </dev/null >"$E2E_WORK/out.txt" 2>"$E2E_WORK/err.txt" || status=$?
((status == 0)) || e2e_fail "a sync with the password the window stored ended with $status: $(cat "$E2E_WORK/err.txt")"
on_server "Comprar pan" || e2e_fail "the note was not sent: $(cat "$E2E_WORK/out.txt")"

# A second run: the window takes the password from the store, and Sync now sends the new note.
printf 'Llamar a Eva\r\n' >"$notes/20261215.dat"
e2e_start_varen second "$varen"
main=$E2E_WINDOW
e2e_open_sync_window
# The store answers the window: its status line no longer says it is reading.
read_done() { says "Contraseña:" && ! grep -qF "Leyendo la contraseña guardada" "$dump"; }
e2e_wait 20 read_done || e2e_fail "the window did not read the password from the store: see $dump"
xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab space
e2e_wait 30 says "Sincronización terminada." || e2e_fail "Sync now did not end well: see $dump"
on_server "Llamar a Eva" || e2e_fail "Sync now did not send the new note"
e2e_screenshot "$E2E_WINDOW" "$out/sync_window_second_run.png"
E2E_WINDOW=$main
e2e_close_varen "$E2E_VAREN" "$main"
echo "PASS: the window keeps the password in the desktop's secret store and syncs with it in the next run"
