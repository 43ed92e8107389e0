#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The clock bar in the real varen: opened from the Tools menu with the keyboard, it stands in the
# lower right corner of the screen, above the task bar, and its cyan time runs: two screenshots a
# second and a half apart differ. The screenshot of the whole screen is kept as desktop_tools.png.
#
# Usage: desktop_tools.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: desktop_tools.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: desktop_tools.sh PATH/TO/varen OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_begin "$out" convert
out=$E2E_OUT
e2e_root_with_language 1
BAR_TITLE="frmHora"
BAR_SIZE="200x16" # 3000 x 240 twips

e2e_start_varen first "$varen"
window=$E2E_WINDOW

# Tools is the fourth menu; from its first item, Up wraps to the last ones: Shut down, DOS window,
# the Windows submenu, Synchronize…, then the clock.
timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers alt
e2e_key_opening_window "$E2E_VAREN" Right Right Right Down
xdotool key Up Up Up Up Up Return
e2e_wait_window 10 "$E2E_VAREN" "$BAR_TITLE" "$BAR_SIZE" || e2e_fail "the Tools menu's clock item opened no clock bar within 10 s"
bar=$E2E_WINDOW

# The lower right corner: right edge 3020 twips (201 px) from the screen's, top 680 twips (45 px)
# above its bottom.
read -r screenWidth screenHeight < <(xdpyinfo | awk '/dimensions:/ { split($2, size, "x"); print size[1], size[2] }')
eval "$(xdotool getwindowgeometry --shell "$bar")"
((X == screenWidth - 201 && Y == screenHeight - 45)) \
    || e2e_fail "the clock bar stands at $X,$Y, not at $((screenWidth - 201)),$((screenHeight - 45)) of a ${screenWidth}x$screenHeight screen"

shot="$out/desktop_tools.png"
e2e_screenshot root "$shot"
first="$E2E_WORK/bar1.png"
second="$E2E_WORK/bar2.png"
convert "$shot" -crop "200x16+$X+$Y" +repage "$first"
sleep 1.5 # what is tested: the clock runs, so time must pass between the two pictures
e2e_screenshot root "$E2E_WORK/screen2.png"
convert "$E2E_WORK/screen2.png" -crop "200x16+$X+$Y" +repage "$second"

# The text is cyan on black: count the cyan pixels of the bar.
cyan=$(convert "$first" -fill white -opaque '#00ffff' -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:)
((cyan > 20)) || e2e_fail "the clock bar in $shot shows no cyan text ($cyan cyan pixels)"
changed=$(compare -metric AE "$first" "$second" null: 2>&1 || true)
((${changed%% *} > 0)) || e2e_fail "the clock bar's time did not move in 1.5 s"

e2e_close_varen "$E2E_VAREN" "$window"
echo "PASS: the Tools menu opens the clock bar in the lower right corner, its time running ($shot)"
