#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The first start in French: the option is clicked in the language window, Return confirms, the
# main window comes up in French and stays French at the next start, which asks nothing.
#
# Usage: french_start.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: french_start.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: french_start.sh PATH/TO/varen OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_begin "$out"
out=$E2E_OUT

export VAREN_ROOT="$E2E_WORK/root"
hive="$VAREN_ROOT/registry/HKCU.reg"
stored_french() { [[ -f $hive ]] && grep -q '^"Idioma"="2"' "$hive"; }

e2e_spawn varen-first "$varen"
first=$E2E_PID
e2e_wait_window 20 "$first" "$VAREN_TITLE" "$VAREN_LANGUAGE_SIZE" || e2e_fail "no language window appeared on a new root"
language_window=$E2E_WINDOW

# "Français" is the third option of the language window.
timeout 5 xdotool windowactivate --sync "$language_window" >/dev/null 2>&1 || true
xdotool mousemove --window "$language_window" 40 119 click 1
e2e_screenshot "$language_window" "$out/french_start_choice.png"
e2e_press_key "$language_window" Return

e2e_wait_window 20 "$first" "$VAREN_TITLE" "$VAREN_MAIN_SIZE" || e2e_fail "no main window after choosing French"
e2e_wait 5 stored_french || e2e_fail "\"Idioma\" is not \"2\" after choosing French: $(grep Idioma "$hive" || true)"
e2e_screenshot "$E2E_WINDOW" "$out/french_start.png"
wmctrl -i -c "$E2E_WINDOW"
e2e_wait_exit "$first" 15 || e2e_fail "varen did not end when its window was closed"

e2e_spawn varen-again "$varen"
again=$E2E_PID
e2e_wait_window 20 "$again" "$VAREN_TITLE" "$VAREN_MAIN_SIZE" || e2e_fail "no main window on the second start"
e2e_find_window "$again" "$VAREN_TITLE" "$VAREN_LANGUAGE_SIZE" >/dev/null && e2e_fail "the language was asked again"
stored_french || e2e_fail "\"Idioma\" changed on the second start"
e2e_screenshot "$E2E_WINDOW" "$out/french_start_again.png"
wmctrl -i -c "$E2E_WINDOW"
e2e_wait_exit "$again" 15 || e2e_fail "varen did not end when its window was closed"

echo "PASS: French chosen at the first start and kept at the next"
