#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The option the start-up benchmark times the organiser with: `varen --quit-when-shown` writes
# "shown" once its first window is painted and ends by itself with status 0, on a first start (the
# language window) as on a later one (the main window, the open day kept), and `--help` names it.
#
# Usage: quit_when_shown.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: quit_when_shown.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: quit_when_shown.sh PATH/TO/varen OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_begin "$out"

help=$(timeout 20 "$varen" --help 2>/dev/null) || e2e_fail "varen --help failed"
grep -q -- '--quit-when-shown' <<<"$help" || e2e_fail "varen --help does not name --quit-when-shown: $help"

# run_until_shown LOGNAME: runs the organiser with the option; fails unless it writes "shown" and
# ends with status 0 within 30 s.
run_until_shown()
{
    local status=0
    timeout 30 "$varen" --quit-when-shown >"$E2E_WORK/$1.out" 2>"$E2E_WORK/$1.log" || status=$?
    ((status == 0)) || e2e_fail "$1: varen --quit-when-shown ended with status $status"
    [[ $(cat "$E2E_WORK/$1.out") == shown ]] || e2e_fail "$1: it wrote \"$(cat "$E2E_WORK/$1.out")\", not \"shown\""
}

export VAREN_ROOT="$E2E_WORK/new-root"
run_until_shown first-start
if [[ -e $VAREN_ROOT/registry/HKCU.reg ]] && grep -q Idioma "$VAREN_ROOT/registry/HKCU.reg"; then
    e2e_fail "the language window chose a language by itself"
fi

e2e_root_with_language 1
run_until_shown later-start
grep -q '^"Dias"="0"' "$VAREN_ROOT/registry/HKCU.reg" || e2e_fail "the start did not store its defaults"
e2e_log "varen --quit-when-shown ends by itself once painted"
