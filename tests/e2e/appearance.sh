#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The look and the start at login in the real programs: a background colour and a picture stored
# in the settings show in varen's window at start; run at start, chosen from the Tools menu,
# writes the desktop's start entry, whose command starts this very varen on this data root; and
# the entry is the one the real uninstall removes.
#
# Usage: appearance.sh PATH/TO/varen PATH/TO/uninstall OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: appearance.sh PATH/TO/varen PATH/TO/uninstall OUTPUT_FOLDER}
uninstaller=${2:?usage: appearance.sh PATH/TO/varen PATH/TO/uninstall OUTPUT_FOLDER}
out=${3:?usage: appearance.sh PATH/TO/varen PATH/TO/uninstall OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

for program in "$varen" "$uninstaller"; do
    [[ -x $program ]] || { echo "FAIL: $program is not an executable program" >&2; exit 1; }
done
e2e_begin "$out" convert
out=$E2E_OUT
export XDG_CONFIG_HOME="$E2E_WORK/config"
# A root that is not the default one, with a space and a dollar sign that the command must quote.
export VAREN_ROOT="$E2E_WORK/a root \$1"
entry="$XDG_CONFIG_HOME/autostart/varen.desktop"
picture="$VAREN_ROOT/fondo.bmp"
mkdir -p "$VAREN_ROOT/registry"
convert -size 64x48 'xc:#0000FF' "BMP3:$picture" || e2e_fail "could not make the picture $picture"
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Dorvanel\\4720581936604172853019264\\VarenCalendar]\r\n"Idioma"="1"\r\n"ColorFondo"="65280"\r\n"FotoFondo"="%s"\r\n' \
    "$picture" >"$VAREN_ROOT/registry/HKCU.reg"

# pixels SHOT COLOUR: how many pixels of the screenshot have exactly that colour.
pixels()
{
    convert "$1" -alpha off -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:round(mean*w*h)]' info:
}

# looks_dressed SHOT: the picture (pure blue) fills most of its area, and the window's
# background colour (pure green) shows beside it.
looks_dressed()
{
    local blue green
    blue=$(pixels "$1" '#0000FF')
    green=$(pixels "$1" '#00FF00')
    e2e_log "$1: $blue blue and $green green pixels"
    ((blue > 20000)) || e2e_fail "the background picture does not show in $1 ($blue blue pixels)"
    ((green > 300)) || e2e_fail "the background colour does not show in $1 ($green green pixels)"
}

# --- Stored colour and picture at start.
e2e_start_varen first "$varen"
window=$E2E_WINDOW
e2e_screenshot "$window" "$out/appearance_start.png"
looks_dressed "$out/appearance_start.png"

# --- Run at start from the keyboard: Tools is the fourth menu, Configuration its first item,
# and run at start the seventh item of Configuration (a separator follows the second).
timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers alt
e2e_key_opening_window "$E2E_VAREN" Right Right Right Down
e2e_key_opening_window "$E2E_VAREN" Right
xdotool key Down Down Down Down Down Down Return
e2e_wait 10 test -s "$entry" || e2e_fail "run at start wrote no start entry $entry"
grep -qxF "X-Varen-Root=$VAREN_ROOT" "$entry" || e2e_fail "the start entry does not name the root: $(cat "$entry")"
grep -qF '"Varen Calendar"="' "$VAREN_ROOT/registry/HKLM.reg" || e2e_fail "no Run value in the HKLM hive"
e2e_close_varen "$E2E_VAREN" "$window"

# --- The entry's command, read as a desktop does: the file's escapes (a doubled backslash,
# a doubled percent sign), then the quoting, which is the shell's double quoting.
command=$(sed -n 's/^Exec=//p' "$entry")
command=${command//'\\'/'\'}
command=${command//'%%'/'%'}
eval "set -- $command"
[[ $# -eq 3 && $1 == env && $2 == "VAREN_ROOT=$VAREN_ROOT" && $3 == "$(readlink -f "$varen")" ]] ||
    e2e_fail "the start entry's command is not this varen on this root: $(grep '^Exec=' "$entry")"
# Started as the desktop would start it, without the root in its environment: the same root,
# so the same look.
root=$VAREN_ROOT
unset VAREN_ROOT
e2e_spawn varen-login "$@"
E2E_VAREN=$E2E_PID
e2e_wait_window 20 "$E2E_VAREN" "$VAREN_TITLE" "$VAREN_MAIN_SIZE" || e2e_fail "the start entry's command showed no main window within 20 s"
e2e_screenshot "$E2E_WINDOW" "$out/appearance_login.png"
looks_dressed "$out/appearance_login.png"
e2e_close_varen "$E2E_VAREN" "$E2E_WINDOW"
export VAREN_ROOT=$root

# --- The uninstaller removes this entry (no notes: no question, only its final box).
e2e_spawn uninstall "$uninstaller"
remover=$E2E_PID
find_box() { E2E_WINDOW=$(xdotool search --all --onlyvisible --pid "$remover" --name "^$1\$" 2>/dev/null | head -n 1); [[ -n $E2E_WINDOW ]]; }
e2e_wait 20 find_box "$VAREN_TITLE" || e2e_fail "the uninstaller showed no final box"
e2e_press_key "$E2E_WINDOW" Return
e2e_wait_exit "$remover" 15 || e2e_fail "the uninstaller did not end after its final box"
[[ ! -e $entry ]] || e2e_fail "the uninstaller left the start entry $entry"
! grep -qF 'Varen Calendar' "$VAREN_ROOT/registry/HKLM.reg" 2>/dev/null || e2e_fail "the uninstaller left the Run value"

echo "PASS: the stored colour and picture show at start; run at start writes an entry that starts this varen on this root, and uninstall removes it"
