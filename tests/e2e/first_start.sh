#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The first start of varen on a new data root, as a person sees it under a window manager:
# the language window, Enter, the main window, the data folders and the stored settings; a second
# varen on the same root leaves at once; closing the window ends the program; the next start
# goes straight to the main window with the settings kept; a termination signal ends it even while
# the language window waits.
#
# Usage: first_start.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: first_start.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: first_start.sh PATH/TO/varen OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)

e2e_init "$out"
e2e_require_tools xdotool wmctrl xwininfo import awk
e2e_start_desktop

export VAREN_ROOT="$E2E_WORK/root"
hive="$VAREN_ROOT/registry/HKCU.reg"
settings_key='HKEY_CURRENT_USER\Software\Dorvanel\4720581936604172853019264\VarenCalendar'
expected_values=(
    '"Idioma"="1"'
    '"Dias"="0"'
    '"FuenteCalenName"="Courier"'
    '"FuenteCalenSize"="10"'
    '"FuenteDiaHabil"="0"'
    '"FuenteWeekEnd"="255"'
    '"ColorFondoOriginal"="13160660"'
)

# The value lines of the program's settings key in the hive file, one a line.
settings_lines()
{
    [[ -f $hive ]] || return 0
    # The key goes through the environment: awk -v would read its backslashes as escapes.
    SETTINGS_KEY="[$settings_key]" awk '
        { sub(/\r$/, "") }
        /^\[/ { inside = (tolower($0) == tolower(ENVIRON["SETTINGS_KEY"])); next }
        inside && /^"/ { print }
    ' "$hive"
}

hive_has_value()
{
    local lines
    lines=$(settings_lines)
    grep -Fqx -- "$1" <<<"$lines"
}

hive_has_all_values()
{
    local value
    for value in "${expected_values[@]}"; do
        hive_has_value "$value" || return 1
    done
}

check_hive()
{
    local when=$1 value
    e2e_wait 5 hive_has_all_values && return 0
    for value in "${expected_values[@]}"; do
        hive_has_value "$value" || e2e_fail "$when: the hive $hive lacks $value under [$settings_key]; it holds:
$(settings_lines)"
    done
}

close_and_check_exit()
{
    local pid=$1 window=$2 when=$3
    e2e_log "$when: closing the main window through the window manager"
    wmctrl -i -c "$window" || e2e_fail "$when: wmctrl could not ask window $window to close"
    e2e_wait_exit "$pid" 15 || e2e_fail "$when: varen still runs 15 s after its main window was closed"
    ((E2E_STATUS == 0)) || e2e_fail "$when: varen ended with status $E2E_STATUS after its main window was closed"
}

# --- First start: the language window, then the main window.
e2e_log "first start on the new root $VAREN_ROOT"
e2e_spawn varen-first "$varen"
first=$E2E_PID

e2e_wait_window 20 "$first" "$VAREN_TITLE" "$VAREN_LANGUAGE_SIZE" \
    || e2e_fail "no language window ($VAREN_LANGUAGE_SIZE) appeared within 20 s on a new root"
language_window=$E2E_WINDOW
[[ ! -f $hive ]] || ! hive_has_value '"Idioma"="1"' || e2e_fail "\"Idioma\" is stored before the language was chosen"
e2e_find_window "$first" "$VAREN_TITLE" "$VAREN_MAIN_SIZE" >/dev/null \
    && e2e_fail "the main window is shown together with the language window"
e2e_screenshot "$language_window" "$out/first_start_language.png"

e2e_log "pressing Return on the language window (English is preselected)"
e2e_press_key "$language_window" Return

e2e_wait_window 20 "$first" "$VAREN_TITLE" "$VAREN_MAIN_SIZE" \
    || e2e_fail "no main window ($VAREN_MAIN_SIZE) appeared within 20 s after Return on the language window"
main_window=$E2E_WINDOW
e2e_window_viewable "$language_window" && e2e_fail "the language window is still shown beside the main window"
# Docks group the windows under the menu entry by the class its StartupWMClass names.
entry_class=$(sed -n 's/^StartupWMClass=//p' "$(dirname "${BASH_SOURCE[0]}")/../../desktop/net.dorvanel.Varen.desktop")
for window in "$language_window" "$main_window"; do
    xprop -id "$window" WM_CLASS | grep -q "\"$entry_class\"\$" \
        || e2e_fail "window $window is not of the entry's class $entry_class: $(xprop -id "$window" WM_CLASS)"
done

# --- The data root it made.
for folder in dorvnota dorvagen dorvalar dorvtask dorvcita dorvfono; do
    [[ -d $VAREN_ROOT/dorvanel/$folder ]] || e2e_fail "the data folder $VAREN_ROOT/dorvanel/$folder was not made"
done
for library in comdlg32.ocx comctl32.ocx; do
    [[ -L $VAREN_ROOT/WINDOWS/SYSTEM/$library && -e $VAREN_ROOT/WINDOWS/SYSTEM/$library ]] \
        || e2e_fail "the system folder lacks a working link $library"
done
[[ -f $hive ]] || e2e_fail "no settings hive $hive"
[[ $(head -n 1 "$hive" | tr -d '\r') == REGEDIT4 ]] || e2e_fail "the hive $hive does not start with REGEDIT4"
check_hive "after the first start"

# --- A second varen on the same root leaves at once; the first goes on.
e2e_log "starting a second varen on the same root"
e2e_spawn varen-second "$varen"
second=$E2E_PID
e2e_wait_exit "$second" 10 || e2e_fail "a second varen on the same root still runs after 10 s"
((E2E_STATUS == 0)) || e2e_fail "a second varen on the same root ended with status $E2E_STATUS, not 0"
e2e_running "$first" || e2e_fail "the first varen ended when the second one started"
e2e_window_viewable "$main_window" || e2e_fail "the first varen's main window went away when the second one started"
[[ $(xdotool search --all --onlyvisible --name "^${VAREN_TITLE}\$" 2>/dev/null | wc -l) -eq 1 ]] \
    || e2e_fail "more than one window titled \"$VAREN_TITLE\" is shown after the second start"

e2e_screenshot "$main_window" "$out/first_start.png"
e2e_log "screenshot $out/first_start.png"

close_and_check_exit "$first" "$main_window" "first start"

# --- The next start: no language window, the main window at once, the settings kept.
e2e_log "starting varen again on the same root"
e2e_spawn varen-again "$varen"
again=$E2E_PID

language_shown=0
main_or_language_shown()
{
    if e2e_find_window "$again" "$VAREN_TITLE" "$VAREN_LANGUAGE_SIZE" >/dev/null; then
        language_shown=1
        return 0
    fi
    e2e_set_window "$again" "$VAREN_TITLE" "$VAREN_MAIN_SIZE"
}
e2e_wait 20 main_or_language_shown || e2e_fail "no main window ($VAREN_MAIN_SIZE) appeared within 20 s on the second start"
((language_shown == 0)) || e2e_fail "the language window appeared again although \"Idioma\" is stored"
main_window=$E2E_WINDOW
e2e_find_window "$again" "$VAREN_TITLE" "$VAREN_LANGUAGE_SIZE" >/dev/null \
    && e2e_fail "the language window is shown beside the main window on the second start"
check_hive "after the second start"
e2e_screenshot "$main_window" "$out/first_start_again.png"

close_and_check_exit "$again" "$main_window" "second start"
check_hive "after the second run ended"

# --- A termination signal ends the program even while the language window waits for an answer.
export VAREN_ROOT="$E2E_WORK/root-terminated"
e2e_log "first start on $VAREN_ROOT, then SIGTERM while the language window is shown"
e2e_spawn varen-terminated "$varen"
terminated=$E2E_PID
e2e_wait_window 20 "$terminated" "$VAREN_TITLE" "$VAREN_LANGUAGE_SIZE" \
    || e2e_fail "no language window appeared within 20 s on the root $VAREN_ROOT"
kill -TERM "$terminated"
e2e_wait_exit "$terminated" 10 || e2e_fail "varen still runs 10 s after SIGTERM while its language window was shown"
((E2E_STATUS == 0)) || e2e_fail "varen ended with status $E2E_STATUS after SIGTERM on the language window"

echo "PASS: first start, single instance, close and restart, termination on the language window"
