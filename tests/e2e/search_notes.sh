#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The search across all notes in the real varen: Ctrl+B asks for the term, and the earliest note
# holding it opens with the term selected. First a term already stored opens an earlier day, where
# a word is typed; the next start finds that word with Ctrl+B in the same earlier day, and a
# character typed at once replaces the selected word in that day's note file.
#
# Usage: search_notes.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: search_notes.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: search_notes.sh PATH/TO/varen OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_begin "$out"
out=$E2E_OUT
e2e_root_with_language 0
notes="$VAREN_ROOT/dorvanel/dorvnota"
mkdir -p "$notes"
earlier="$notes/$(date -d '40 days ago' +%Y%m%d).dat"
later="$notes/$(date -d '3 days ago' +%Y%m%d).dat"
printf 'primera nota' >"$earlier"
printf 'otra nota sin nada' >"$later"

# search_for WINDOW TERM: the search across notes, in the root's Spanish.
search_for() { e2e_search_notes "$E2E_VAREN_PID" "$1" "BUSCAR TEXTO" "$2"; }

file_is() { [[ -f $1 ]] && [[ $(cat "$1") == "$2" ]]; }

# --- A stored term opens the earlier day, where a word is typed at the end of its note.
e2e_start_varen first "$varen"
E2E_VAREN_PID=$E2E_VAREN
window=$E2E_WINDOW
search_for "$window" "PRIMERA"
xdotool key --clearmodifiers ctrl+End
xdotool type --delay 20 " zafiro"
e2e_screenshot "$window" "$out/search_notes_typed.png"
e2e_close_varen "$E2E_VAREN" "$window"
file_is "$earlier" "primera nota zafiro" || e2e_fail "the earlier day's note holds '$(cat "$earlier")', not the typed word"

# --- The next start opens today; Ctrl+B finds the typed word in the earlier day, selected.
e2e_start_varen second "$varen"
E2E_VAREN_PID=$E2E_VAREN
window=$E2E_WINDOW
search_for "$window" "zafiro"
e2e_screenshot "$window" "$out/search_notes_found.png"
xdotool type --delay 20 "X"
e2e_close_varen "$E2E_VAREN" "$window"
file_is "$earlier" "primera nota X" || e2e_fail "the found word was not selected in the earlier day: its note holds '$(cat "$earlier")'"
file_is "$later" "otra nota sin nada" || e2e_fail "the search changed another note"

echo "PASS: Ctrl+B opened the earlier day with the term selected, twice"
