#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The organiser's command line as a script meets it, with no display at all: an unknown option is
# told and ends with status 2 (not a crash), messages follow the desktop's language while the root
# stores none, "-" pipes the exports and imports, and an import refused leaves no snapshot.
#
# Usage: command_line.sh PATH/TO/varen
set -euo pipefail
varen=${1:?usage: command_line.sh PATH/TO/varen}
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin_without_display
work=$E2E_WORK
unset DISPLAY WAYLAND_DISPLAY LC_ALL LC_MESSAGES
export QT_QPA_PLATFORM=xcb # the toolkit's usual platform, which needs a display
export LANG=C.UTF-8
export VAREN_ROOT=$work/root

# An unknown option, alone, beside the toolkit's own or beside a file to open, without a display.
for arguments in "--bogus" "-platform xcb --bogus" "notes.ics -x"; do
  status=0
  # shellcheck disable=SC2086 # the words are the arguments
  "$varen" $arguments >"$work/out.txt" 2>"$work/err.txt" || status=$?
  [[ $status == 2 ]] || e2e_fail "varen $arguments ended with $status, not 2: $(cat "$work/err.txt")"
  grep -qF -- "${arguments##* }" "$work/err.txt" || e2e_fail "varen $arguments did not name the option: $(cat "$work/err.txt")"
done
[[ ! -e $VAREN_ROOT ]] || e2e_fail "an unknown option made the data root"

# The desktop's language while the root stores none; the root's once it stores one.
status=0
LANG=fr_FR.UTF-8 "$varen" --import-ical "$work/none.ics" >"$work/out.txt" 2>"$work/err.txt" || status=$?
[[ $status == 1 ]] || e2e_fail "a missing file ended with $status"
grep -q "n'existe pas\|Le fichier" "$work/err.txt" || e2e_fail "the message is not in the desktop's French: $(cat "$work/err.txt")"
mkdir -p "$VAREN_ROOT/registry"
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Dorvanel\\4720581936604172853019264\\VarenCalendar]\r\n"Idioma"="0"\r\n' \
  >"$VAREN_ROOT/registry/HKCU.reg"
LANG=fr_FR.UTF-8 "$varen" --import-ical "$work/none.ics" >"$work/out.txt" 2>"$work/err.txt" || true
grep -q "No existe el archivo" "$work/err.txt" || e2e_fail "the root's Spanish was not spoken: $(cat "$work/err.txt")"

# Refused on standard input: nothing written, no snapshot.
for input in "" "not a calendar at all"; do
  status=0
  printf '%s' "$input" | "$varen" --import-ical - >"$work/out.txt" 2>"$work/err.txt" || status=$?
  [[ $status == 1 ]] || e2e_fail "an import of \"$input\" ended with $status: $(cat "$work/err.txt")"
  [[ ! -e $VAREN_ROOT/backups ]] || e2e_fail "a refused import of \"$input\" left $(ls "$VAREN_ROOT/backups")"
done

# "-" through a pipe: an export read by an import on another root.
mkdir -p "$VAREN_ROOT/dorvanel/dorvcita"
printf 'Cumple de Eva' >"$VAREN_ROOT/dorvanel/dorvcita/0517.dat"
"$varen" --export-ical - 2>"$work/err.txt" | VAREN_ROOT=$work/other "$varen" --import-ical - >"$work/out.txt" 2>&1 ||
  e2e_fail "export piped to import: $(cat "$work/err.txt" "$work/out.txt")"
[[ $(cat "$work/other/dorvanel/dorvcita/0517.dat") == "Cumple de Eva" ]] || e2e_fail "the anniversary did not cross the pipe"
grep -q "Hecho: 1" "$work/err.txt" || e2e_fail "the export's report is not on standard error: $(cat "$work/err.txt")"
echo "PASS: the command line without a display"
