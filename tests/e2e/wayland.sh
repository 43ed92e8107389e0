#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real varen on a Wayland desktop: a headless weston with XWayland, and Qt's Wayland plugin
# installed (which Qt would pick by itself). The organiser goes through XWayland, where it can
# place its windows: its main window shows on the X display, centred, the clock bar opens, and it
# ends as usual.
#
# Usage: wayland.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: wayland.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: wayland.sh PATH/TO/varen OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)
e2e_init "$out"
e2e_require_tools weston Xwayland xdotool xwininfo
export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY QT_QPA_PLATFORM

# The compositor, its X server started with it; the display it took is in its log.
e2e_spawn weston weston --backend=headless-backend.so --xwayland --socket=wayland-e2e --width=1280 --height=1024 \
    --idle-time=0
x_display() { grep -o 'xserver listening on display :[0-9]*' "$E2E_WORK/weston.log" | grep -o ':[0-9]*$'; }
e2e_wait 20 x_display >/dev/null || e2e_fail "weston started no X server: $(tail -n 5 "$E2E_WORK/weston.log")"
export WAYLAND_DISPLAY=wayland-e2e DISPLAY
DISPLAY=$(x_display)
e2e_log "weston on $WAYLAND_DISPLAY, XWayland on $DISPLAY"

e2e_root_with_language 1
printf '"RelojInicio"="1"\r\n' >>"$VAREN_ROOT/registry/HKCU.reg" # the clock bar opens at the start
e2e_spawn varen "$varen"
E2E_VAREN=$E2E_PID
e2e_wait_window 30 "$E2E_VAREN" "$VAREN_TITLE" "$VAREN_MAIN_SIZE" \
    || e2e_fail "no main window on the X display within 30 s: $(tail -n 5 "$E2E_WORK/varen.log")"
grep -q 'wayland' "$E2E_WORK/varen.log" && e2e_fail "the organiser tried Wayland: $(cat "$E2E_WORK/varen.log")"

# Centred on the screen, as on any desktop (the client area; the frame adds a few pixels). The
# compositor maps a window where it likes first; the organiser's placement follows at once.
x="" y=""
centred()
{
    read -r x y < <(xwininfo -id "$E2E_WINDOW" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
    ((x > 1280 / 2 - 298 / 2 - 40 && x < 1280 / 2 - 298 / 2 + 40 && y > 1024 / 2 - 371 / 2 - 60 && y < 1024 / 2 - 371 / 2 + 60))
}
e2e_wait 10 centred || e2e_fail "the main window is at $x,$y, not centred"

# The clock bar opens too, always on top and frameless. weston's window manager puts such a window
# where it likes (its top left) and does not let a program move it, so only its showing is checked.
main_window=$E2E_WINDOW
e2e_wait_window 10 "$E2E_VAREN" frmHora 200x16 || e2e_fail "the clock bar did not show within 10 s"
E2E_WINDOW=$main_window

# weston's own window manager offers no close request to other programs: the organiser is asked to
# end as the session would end it.
kill -TERM "$E2E_VAREN"
e2e_wait_exit "$E2E_VAREN" 15 || e2e_fail "varen did not end"
((E2E_STATUS == 0)) || e2e_fail "varen ended with status $E2E_STATUS"
echo "PASS: on a Wayland desktop the organiser runs through XWayland, its main window centred, its clock bar shown"
