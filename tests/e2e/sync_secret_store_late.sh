#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A desktop secret store that answers after the organiser stopped waiting for it, or never: a fake
# Secret Service (slow_secret_service.py) on a session bus of the test's own, and Radicale on
# 127.0.0.1. Three runs of the real varen side by side, each with a store of its own:
#   - --sync-account while the desktop asks whether to make a keyring, and nobody answers: the
#     account is kept, the password is not, and the program ends at once without the answer;
#   - --sync while the desktop asks to unlock the keyring, the question cancelled only after varen
#     gave up on it and went on with the password of standard input;
#   - --sync while the store is asked and never answers, then dies with the call pending.
# In the last two the store's late answer reaches varen while it syncs: it must not touch the job
# varen no longer waits for. Each run ends normally, says the store did not answer, and syncs.
#
# Usage: sync_secret_store_late.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: sync_secret_store_late.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: sync_secret_store_late.sh PATH/TO/varen OUTPUT_FOLDER}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$here/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
varen=$(realpath "$varen")
e2e_init "$out"
e2e_require_tools radicale dbus-daemon /usr/bin/python3
/usr/bin/python3 -c 'import dbus, gi' 2>/dev/null || e2e_fail "python3-dbus or python3-gi is missing (make deps installs them)"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
export LANG=C.UTF-8 HOME=$E2E_WORK/home XDG_RUNTIME_DIR=$E2E_WORK/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# A core dump, if one is made, lands here, where the end of the test looks for it.
cd "$E2E_WORK"

e2e_start_dav_server radicale
no_answer="el almacén de secretos del escritorio no respondió"

# start_store NAME MODE: a session bus at $XDG_RUNTIME_DIR/NAME.bus with the fake store on it;
# its process in store_pid[NAME], its log in E2E_WORK/store-NAME.log.
declare -A store_pid
start_store()
{
    local name=$1 mode=$2
    e2e_spawn "bus-$name" dbus-daemon --session --nofork --print-address=3 --address="unix:path=$XDG_RUNTIME_DIR/$name.bus" \
        3>"$E2E_WORK/$name.address"
    e2e_wait 10 test -s "$E2E_WORK/$name.address" || e2e_fail "no session bus for $name"
    DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/$name.bus \
        e2e_spawn "store-$name" /usr/bin/python3 "$here/slow_secret_service.py" "$mode"
    store_pid[$name]=$E2E_PID
    e2e_wait 10 logged "$name" "^Ready" || e2e_fail "the store $name did not start"
}
logged() { grep -q "$2" "$E2E_WORK/store-$1.log"; } # NAME PATTERN: the store NAME logged it
said() { grep -qF "$no_answer" "$E2E_WORK/$1.err"; }   # NAME: varen's run NAME gave up on its store

# account ROOT: a data root with the account on Radicale, set while no store runs at all.
account()
{
    e2e_spanish_root "$1"
    local status=0
    printf 's3creta\n' | VAREN_ROOT=$1 "$varen" --sync-account "$E2E_DAV_URL" ana >"$1.txt" 2>&1 || status=$?
    ((status == 0)) || e2e_fail "the account of $1 was not stored ($status): $(cat "$1.txt")"
}

# start_varen NAME ARGUMENTS...: varen on the root and the store NAME, its standard input a pipe
# that the test writes the password into when it chooses; run_pid[NAME], E2E_WORK/NAME.out, .err.
declare -A run_pid password_in
start_varen()
{
    local name=$1 fd
    shift
    mkfifo "$E2E_WORK/$name.in"
    exec {fd}<>"$E2E_WORK/$name.in"
    password_in[$name]=$fd
    # Not through e2e_start: a command put in the background takes /dev/null as its standard input
    # unless its own line says otherwise. The memory varen gives back is filled at once (and not
    # first kept aside for reuse), so that a late answer handed to a job already deleted reads
    # garbage and crashes every time, not only now and then.
    GLIBC_TUNABLES=glibc.malloc.tcache_count=0:glibc.malloc.perturb=165 \
        VAREN_ROOT=$E2E_WORK/root-$name DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/$name.bus \
        setsid "$varen" "$@" <"$E2E_WORK/$name.in" >"$E2E_WORK/$name.out" 2>"$E2E_WORK/$name.err" &
    run_pid[$name]=$!
    E2E_PIDS+=("$!")
}
give_password() { printf 's3creta\n' >&"${password_in[$1]}"; }

# finished NAME WHAT: waits for the run NAME to end and checks it ended by itself, not by a signal.
finished()
{
    e2e_wait_exit "${run_pid[$1]}" 60 || e2e_fail "$2: varen still runs a minute later"
    ((E2E_STATUS < 128)) || e2e_fail "$2: varen was killed by signal $((E2E_STATUS - 128)): $(cat "$E2E_WORK/$1.err")"
    ! grep -q "AddressSanitizer\|runtime error" "$E2E_WORK/$1.err" || e2e_fail "$2: a sanitizer spoke: $(cat "$E2E_WORK/$1.err")"
}

# The stores: one asks to make a keyring, one to unlock it, one never answers.
start_store new prompt
start_store late prompt
start_store gone silent
e2e_spanish_root "$E2E_WORK/root-new"
account "$E2E_WORK/root-late"
account "$E2E_WORK/root-gone"
printf 'Comprar pan\r\n' >"$E2E_WORK/root-late/dorvanel/dorvnota/20261214.dat"
printf 'Llamar a Eva\r\n' >"$E2E_WORK/root-gone/dorvanel/dorvnota/20261215.dat"

start_varen new --sync-account "$E2E_DAV_URL" ana
give_password new
start_varen late --sync
start_varen gone --sync

# The store that asks to make a keyring: nobody answers, varen keeps the account and ends.
finished new "a store whose question is not answered"
((E2E_STATUS == 0)) || e2e_fail "the account was not kept ($E2E_STATUS): $(cat "$E2E_WORK/new.err")"
grep -qF "La contraseña no se guarda ($no_answer)" "$E2E_WORK/new.out" || e2e_fail "no word of the store: $(cat "$E2E_WORK/new.out")"
logged new "^Prompt" || e2e_fail "the store was not asked to make a keyring: $(cat "$E2E_WORK/store-new.log")"
grep -q '"SyncCalendario"="/ana/' "$E2E_WORK/root-new/registry/HKCU.reg" || e2e_fail "the account was not saved"

# The unlocking cancelled after varen went on: the cancel reaches it while it syncs.
e2e_wait 30 said late || e2e_fail "varen did not give up on the locked store: $(cat "$E2E_WORK/late.err")"
logged late "^Prompt" || e2e_fail "the store was not asked to unlock: $(cat "$E2E_WORK/store-late.log")"
kill -USR1 "${store_pid[late]}"
e2e_wait 10 logged late "^Cancelled" || e2e_fail "the store did not cancel its question"
give_password late
finished late "a question cancelled late"
((E2E_STATUS == 0)) || e2e_fail "the sync after a late cancel ended with $E2E_STATUS: $(cat "$E2E_WORK/late.err")"
grep -q "Calendario: enviados 1," "$E2E_WORK/late.out" || e2e_fail "the note was not sent: $(cat "$E2E_WORK/late.out")"
# The cancel did reach varen while it ran: the store's library went on with a second search.
(($(grep -c "^SearchItems" "$E2E_WORK/store-late.log") > 1)) || e2e_fail "the late cancel never reached varen"

# The store that never answered dies with the call pending: the bus tells varen, late.
e2e_wait 30 said gone || e2e_fail "varen did not give up on the silent store: $(cat "$E2E_WORK/gone.err")"
logged gone "^Held SearchItems" || e2e_fail "the silent store was not asked: $(cat "$E2E_WORK/store-gone.log")"
kill -KILL "${store_pid[gone]}"
e2e_wait 10 e2e_ended "${store_pid[gone]}" || e2e_fail "the silent store did not die"
give_password gone
finished gone "a store gone with the call pending"
((E2E_STATUS == 0)) || e2e_fail "the sync after the store died ended with $E2E_STATUS: $(cat "$E2E_WORK/gone.err")"
grep -q "Calendario: enviados 1," "$E2E_WORK/gone.out" || e2e_fail "the note was not sent: $(cat "$E2E_WORK/gone.out")"

# Nothing lost, nothing told: both notes in both places, no password in a file, no core.
grep -q "Llamar a Eva" "$E2E_WORK/root-gone/dorvanel/dorvnota/20261215.dat" || e2e_fail "the second note was lost"
grep -q "Comprar pan" "$E2E_WORK/root-gone/dorvanel/dorvnota/20261214.dat" || e2e_fail "the first note did not reach the second root"
grep -q "Comprar pan" "$E2E_WORK/root-late/dorvanel/dorvnota/20261214.dat" || e2e_fail "the first note was lost"
! grep -rq "s3creta" "$E2E_WORK"/root-* "$E2E_WORK"/*.out "$E2E_WORK"/*.err "$E2E_WORK"/store-*.log \
    || e2e_fail "the password is in a file"
! compgen -G "$E2E_WORK/core*" >/dev/null || e2e_fail "a core dump was left: $(ls "$E2E_WORK"/core*)"
echo "PASS: a store that answers late, or never, leaves varen running to its end with nothing lost"
