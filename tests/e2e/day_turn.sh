#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A day that turns while the real varen runs: started a little before midnight on a clock sped up
# twentyfold (faketime), it takes the day's snapshot at the start and the new day's at the first
# minute after midnight, and no more in the minutes after.
#
# Usage: day_turn.sh PATH/TO/varen OUTPUT_FOLDER
set -euo pipefail

varen=${1:?usage: day_turn.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: day_turn.sh PATH/TO/varen OUTPUT_FOLDER}

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_begin "$out"
# The library faketime preloads, preloaded here by hand: the faketime command would start the
# program as a child of its own, and the test must know the program's process.
libfaketime=$(compgen -G '/usr/lib/*/faketime/libfaketime.so.1' | head -1) || true
[[ -n $libfaketime ]] || e2e_fail "libfaketime is missing (make deps installs the faketime package)"
e2e_root_with_language 1
mkdir -p "$VAREN_ROOT/dorvanel/dorvnota"
printf 'a note to keep' >"$VAREN_ROOT/dorvanel/dorvnota/20270310.dat"

daily_snapshots() { find "$VAREN_ROOT/backups" -maxdepth 1 -name 'snapshot-*-daily.tar.gz' -printf '%f\n' 2>/dev/null | sort; }
two_snapshots() { [[ $(daily_snapshots | wc -l) -ge 2 ]]; }

# 23:59:20, twenty times faster: midnight comes 2 s after the start, a minute passes every 3 s.
e2e_spawn varen-dayturn env LD_PRELOAD="$libfaketime" FAKETIME='@2027-03-10 23:59:20 x20' "$varen"
E2E_VAREN=$E2E_PID
e2e_wait_window 20 "$E2E_VAREN" "$VAREN_TITLE" "$VAREN_MAIN_SIZE" || e2e_fail "no main window appeared within 20 s"
window=$E2E_WINDOW
e2e_wait 20 two_snapshots || e2e_fail "no snapshot was taken when the day turned; there are: $(daily_snapshots | tr '\n' ' ')"
# Three more minutes of the new day (9 s) take no other snapshot.
e2e_pause 9
snapshots=$(daily_snapshots)
[[ $(wc -l <<<"$snapshots") -eq 2 ]] || e2e_fail "the day turn took more than one snapshot: $snapshots"
[[ $(head -1 <<<"$snapshots") == snapshot-20270310-2359??-daily.tar.gz ]] || e2e_fail "the start's snapshot is $(head -1 <<<"$snapshots")"
[[ $(tail -1 <<<"$snapshots") == snapshot-20270311-000???-daily.tar.gz ]] || e2e_fail "the new day's snapshot is $(tail -1 <<<"$snapshots")"
tar -tzf "$VAREN_ROOT/backups/$(tail -1 <<<"$snapshots")" | grep -qx 'dorvanel/dorvnota/20270310.dat' \
    || e2e_fail "the new day's snapshot does not hold the notes"
e2e_close_varen "$E2E_VAREN" "$window"
echo "PASS: the running organiser took one snapshot when the day turned"
