#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts varen from the build folder (`make run`).
#
# On a desktop (DISPLAY set and answering) the program simply takes its place. Without one, it
# runs on a virtual display (Xvfb with openbox): the main window's screenshot is saved to
# BUILD/varen.png, its path printed, and everything keeps running until Ctrl+C, which stops
# varen, the window manager and the display.
#
# Usage: scripts/run.sh [BUILD_FOLDER]
set -euo pipefail

build=${1:-build}
varen="$build/varen"
[[ -x $varen ]] || { echo "run.sh: $varen is not built yet (make run builds it)" >&2; exit 1; }

display_reachable()
{
    [[ -n ${DISPLAY:-} ]] || return 1
    if command -v xdpyinfo >/dev/null 2>&1; then
        timeout 5 xdpyinfo >/dev/null 2>&1
    else
        timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1
    fi
}

if display_reachable; then
    exec "$varen"
fi

# shellcheck source-path=SCRIPTDIR source=../tests/e2e/lib.sh
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/e2e/lib.sh"

screenshot="$(cd "$build" && pwd)/varen.png"
e2e_init "${TMPDIR:-/tmp}"
trap 'exit 0' INT TERM HUP # Ctrl+C is the way to stop: the cleanup still runs on the way out

echo "No display is reachable: starting varen on a virtual display."
e2e_start_display
e2e_start_wm

e2e_start "$varen"
program=$E2E_PID

# shellcheck disable=SC2317 # called through e2e_wait
main_shown_or_ended() { e2e_ended "$program" || e2e_set_window "$program" "$VAREN_TITLE" "$VAREN_MAIN_SIZE"; }
# shellcheck disable=SC2317 # called through e2e_wait
some_window_or_ended()
{
    main_shown_or_ended || e2e_find_window "$program" "$VAREN_TITLE" "$VAREN_LANGUAGE_SIZE" >/dev/null
}

# A new data root shows the language window first: it is answered with Return (English, the
# preselected language).
e2e_wait 20 some_window_or_ended || true
if [[ -z $E2E_WINDOW ]] && e2e_running "$program"; then
    language_window=$(e2e_find_window "$program" "$VAREN_TITLE" "$VAREN_LANGUAGE_SIZE" || true)
    if [[ -n $language_window ]]; then
        echo "The language window is shown (first start on this data root): choosing English with Return."
        e2e_press_key "$language_window" Return
        e2e_wait 20 main_shown_or_ended || true
    fi
fi

if ! e2e_running "$program"; then
    e2e_wait_exit "$program" 5 || true
    echo "varen ended at start with status ${E2E_STATUS:-unknown} (is another varen running on the same data root?)" >&2
    exit 1
fi

if [[ -n $E2E_WINDOW ]]; then
    e2e_screenshot "$E2E_WINDOW" "$screenshot"
    echo "Screenshot of the main window: $screenshot"
else
    echo "The main window did not appear; the screenshot shows the whole virtual screen." >&2
    e2e_screenshot root "$screenshot"
    echo "Screenshot of the screen: $screenshot"
fi

echo "varen runs on the virtual display $DISPLAY (data in ${VAREN_ROOT:-${XDG_DATA_HOME:-$HOME/.local/share}/varen}). Press Ctrl+C to stop."
status=0
wait "$program" || status=$?
e2e_forget "$program"
echo "varen ended with status $status."
exit "$status"
