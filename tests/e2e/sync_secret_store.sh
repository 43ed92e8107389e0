#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sync account's password in the desktop's secret store: a session bus of the test's own with
# gnome-keyring's Secret Service, its keyring unlocked, and Radicale on 127.0.0.1. varen
# --sync-account keeps the password there (and nowhere in the settings), and varen --sync then
# syncs with nothing on its standard input.
#
# Usage: sync_secret_store.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: sync_secret_store.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: sync_secret_store.sh PATH/TO/varen OUTPUT_FOLDER}
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$here/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_init "$out"
e2e_require_tools radicale dbus-daemon gnome-keyring-daemon /usr/bin/python3
unset DISPLAY WAYLAND_DISPLAY
export LANG=C.UTF-8 HOME=$E2E_WORK/home XDG_RUNTIME_DIR=$E2E_WORK/runtime
mkdir -p "$HOME" && mkdir -p -m 700 "$XDG_RUNTIME_DIR"

e2e_start_dav_server radicale

# The session bus, and the keyring unlocked on it (its own password, not the account's).
e2e_spawn bus dbus-daemon --session --nofork --print-address=3 --address="unix:path=$XDG_RUNTIME_DIR/bus" 3>"$E2E_WORK/bus.address"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
bus_ready() { [[ -s $E2E_WORK/bus.address ]]; }
e2e_wait 10 bus_ready || e2e_fail "no session bus: $(cat "$E2E_WORK/bus.log")"
printf 'keyring\n' | gnome-keyring-daemon --unlock --components=secrets >"$E2E_WORK/keyring.txt" 2>&1 \
    || e2e_fail "gnome-keyring did not start: $(cat "$E2E_WORK/keyring.txt")"

export VAREN_ROOT=$E2E_WORK/root
e2e_spanish_root "$VAREN_ROOT"
status=0
printf 's3creta\n' | "$varen" --sync-account "$E2E_DAV_URL" ana >"$E2E_WORK/out.txt" 2>"$E2E_WORK/err.txt" || status=$?
((status == 0)) || e2e_fail "the account was not stored ($status): $(cat "$E2E_WORK/err.txt")"
grep -q "se guardó en el almacén de secretos" "$E2E_WORK/out.txt" || e2e_fail "the password was not kept in the store: $(cat "$E2E_WORK/out.txt")"
! grep -rq "s3creta" "$VAREN_ROOT" || e2e_fail "the password is in a file of the data root"

printf 'Comprar pan\r\n' >"$VAREN_ROOT/dorvanel/dorvnota/20261214.dat"
status=0
"$varen" --sync </dev/null >"$E2E_WORK/out.txt" 2>"$E2E_WORK/err.txt" || status=$?
((status == 0)) || e2e_fail "a sync with the stored password ended with $status: $(cat "$E2E_WORK/err.txt")"
grep -q "Calendario: enviados 1," "$E2E_WORK/out.txt" || e2e_fail "the note was not sent: $(cat "$E2E_WORK/out.txt")"
echo "PASS: the password is kept in the desktop's secret store and --sync takes it from there"
