#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The connection timer opened at start in the real varen: ending the organiser from its main
# window closes the timer through its own close handling, which writes the connection's time to
# logTime.txt. The machine's own network decides whether it is connected (a default route through
# an interface that is up); without one the timer logs nothing, and the test says so.
#
# Usage: connection_log.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: connection_log.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: connection_log.sh PATH/TO/varen OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_begin "$out"
e2e_root_with_language 1
printf '"ConexionInicio"="1"\r\n' >>"$VAREN_ROOT/registry/HKCU.reg"
log="$VAREN_ROOT/dorvanel/logTime.txt"

# A default route (destination 00000000) through an interface that is up: the timer counts.
connected()
{
    local iface destination rest
    while read -r iface destination rest; do
        [[ $destination == 00000000 && $iface != lo ]] || continue
        [[ $(cat "/sys/class/net/$iface/operstate" 2>/dev/null) != down ]] && return 0
    done < <(tail -n +2 /proc/net/route)
    return 1
}

e2e_start_varen first "$varen"
window=$E2E_WINDOW
timer_shown() { xdotool search --all --onlyvisible --pid "$E2E_VAREN" --name '^onLineTimer$' >/dev/null 2>&1; }
e2e_wait 15 timer_shown || e2e_fail "the connection timer did not open at start"
if ! connected; then
    e2e_close_varen "$E2E_VAREN" "$window"
    echo "PASS (no connection on this machine: nothing to log): the connection timer opens at start"
    exit 0
fi
e2e_wait 15 grep -q '^Start: ' "$log" || e2e_fail "the connection's start was not logged in $log"
e2e_close_varen "$E2E_VAREN" "$window"
tail -n 1 "$log" | grep -q "^Conexion's Time: 0:0[0-9]"$'\r'"\$" \
    || e2e_fail "ending the organiser did not log the connection's time: $(od -c "$log" | tail -n 4)"
echo "PASS: ending the organiser from its main window logs the open connection's time"
