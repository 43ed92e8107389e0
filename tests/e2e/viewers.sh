#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The image viewer and the web-site launcher in the real varen: the viewer lists a generated PNG,
# previews it and opens its full view; a checked web row whose address holds quotes, blanks, ";"
# and "$()" reaches the desktop's URL handler (a recording xdg-open on PATH) exactly once, as one
# argument, and nothing else runs.
#
# Usage: viewers.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: viewers.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: viewers.sh PATH/TO/varen OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_begin "$out" convert
out=$E2E_OUT
e2e_root_with_language 1 # English

# The handler that records each call: one line per argument, then an end mark.
handlers="$E2E_WORK/handlers"
calls="$E2E_WORK/calls"
mkdir -p "$handlers"
for handler in xdg-open x-www-browser sensible-browser firefox; do
    printf '#!/bin/sh\nfor a in "$@"; do printf "%%s\\n" "$a" >>"%s"; done\nprintf "%%s\\n" "--end of call $(basename "$0")--" >>"%s"\n' \
        "$calls" "$calls" >"$handlers/$handler"
    chmod +x "$handlers/$handler"
done
export PATH="$handlers:$PATH"
unset BROWSER DEFAULT_BROWSER
export XDG_CURRENT_DESKTOP=X-Generic

# A checked row and an unchecked one, as stored by an earlier run.
marker="$E2E_WORK/ran"
address="example.org/a \"b\";touch \$($marker)"
escaped=${address//\\/\\\\}
escaped=${escaped//\"/\\\"}
printf '\r\n[HKEY_CURRENT_USER\\Software\\Dorvanel\\4720581936604172853019264\\NetOpen]\r\n"Net0"="%s"\r\n"Check0"="1"\r\n"Net1"="unchecked.example"\r\n"Check1"="0"\r\n' \
    "$escaped" >>"$VAREN_ROOT/registry/HKCU.reg"

# A folder with a picture to view: the viewer starts on the first drive, the root.
pictures="$E2E_WORK/pictures"
mkdir -p "$pictures"
convert -size 200x100 gradient:blue-yellow "$pictures/sample.png"

# The home folder is the viewer's second drive.
export HOME="$pictures"

e2e_start_varen first "$varen"
window=$E2E_WINDOW

tools_item() # X Y: an item of the Tools menu, at its place in English
{
    e2e_click_opening_window "$E2E_VAREN" "$window" 132 8
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# The image viewer: the home drive, the picture's preview, then its full view.
VIEWER_SIZE="368x270"   # 5520 x 4440 twips, less the title bar
FULL_VIEW_SIZE="333x100" # a 200 x 100 picture: 5000 twips wide, the picture's height
tools_item 187 208
e2e_wait_window 15 "$E2E_VAREN" "Varen's Image Viewer" "$VIEWER_SIZE" || e2e_fail "the image viewer did not open"
viewer=$E2E_WINDOW
timeout 5 xdotool windowactivate --sync "$viewer" >/dev/null 2>&1 || true
e2e_click_opening_window "$E2E_VAREN" "$viewer" 90 12 # Drive1's list
xdotool key Down Return
# The preview box (bottom left) shows the picture's blue and yellow, not an empty box, once the
# drive's pictures are listed and the first is clicked.
preview_shows_picture()
{
    local colours
    xdotool mousemove --window "$viewer" 220 12 click 1 # the first picture of File1
    e2e_screenshot "$viewer" "$out/viewers_preview.png"
    colours=$(convert "$out/viewers_preview.png" -crop 90x80+8+172 +repage -colors 8 -unique-colors txt:- | grep -c -i -E '#[0-9A-F]{2}[0-9A-F]{2}[0-9A-F]{2}' || true)
    ((colours >= 3))
}
e2e_wait 15 preview_shows_picture || e2e_fail "the preview shows no picture (see $out/viewers_preview.png)"
xdotool mousemove --window "$viewer" 220 12 click --repeat 2 --delay 80 1
e2e_wait_window 15 "$E2E_VAREN" "Varen's Image Viewer" "$FULL_VIEW_SIZE" || e2e_fail "the full view did not open at the picture's size"
full=$E2E_WINDOW
e2e_screenshot "$full" "$out/viewers_full_view.png"
timeout 5 xdotool windowactivate --sync "$full" >/dev/null 2>&1 || true
xdotool key Escape
# Back from the full view, the viewer has the focus again (not the main window behind it).
viewer_active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$viewer" ]]; }
e2e_wait 5 viewer_active || e2e_fail "after Esc in the full view the focus went to $(xdotool getactivewindow getwindowname 2>/dev/null)"

# The web-site launcher: Enter opens the checked row and keeps the rows.
NET_OPEN_SIZE="549x274" # 8235 x 4110 twips
tools_item 189 120
e2e_wait_window 15 "$E2E_VAREN" "Varen's Net Open" "$NET_OPEN_SIZE" || e2e_fail "the web-site launcher did not open"
netopen=$E2E_WINDOW
timeout 5 xdotool windowactivate --sync "$netopen" >/dev/null 2>&1 || true
e2e_screenshot "$netopen" "$out/viewers_net_open.png"
xdotool key Return
e2e_wait 15 grep -q -- '--end of call' "$calls" || e2e_fail "no address reached the desktop's handler"
sleep 2 # a second call, if any, would come now
e2e_close_varen "$E2E_VAREN" "$window"

[[ $(grep -c -- '--end of call' "$calls") == 1 ]] || e2e_fail "the handler was called more than once: $(cat "$calls")"
[[ $(wc -l <"$calls") == 2 ]] || e2e_fail "the address did not reach the handler as one argument: $(cat "$calls")"
received=$(head -n 1 "$calls")
decoded=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.unquote(sys.argv[1]))' "$received")
[[ $decoded == "http://$address" ]] || e2e_fail "the handler received $received, not the address http://$address"
[[ ! -e $marker ]] || e2e_fail "text of the address was run as a command"
grep -q -F '"Net0"="http://example.org/a' "$VAREN_ROOT/registry/HKCU.reg" || e2e_fail "the opened row was not kept with http:// in front"

echo "PASS: the image viewer previews and fully shows a picture, and a checked web row reaches the handler once, as one argument"
