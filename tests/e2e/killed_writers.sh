#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every writer of the organiser's other files (contacts pages, anniversaries, alarms, tasks, the
# web-site rows in the settings hive, the connection log) killed with SIGKILL at random moments,
# again and again on the same root. After each kill every file holds a whole version, the old
# one or the new one, and the leftovers of the killed write are cleared as the organiser's start
# clears them, keeping nothing that was the only copy of something.
#
# Usage: killed_writers.sh PATH/TO/writerdriver [KILLS (40)]
# The random seed is printed; VAREN_KILL_SEED=N repeats a run's delays.
set -euo pipefail

driver=${1:?usage: killed_writers.sh PATH/TO/writerdriver [KILLS]}
kills=${2:-40}
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin_without_display
[[ -x $driver ]] || e2e_fail "$driver is not an executable program"
root=$E2E_WORK/root
mkdir -p "$root"
seed=${VAREN_KILL_SEED:-$((RANDOM))}
RANDOM=$seed
echo "random seed $seed (VAREN_KILL_SEED=$seed repeats the delays)"

for ((k = 1; k <= kills; k++)); do
    "$driver" write "$root" &
    writer=$!
    sleep "0.$(printf '%03d' $((RANDOM % 400 + 5)))"
    kill -KILL "$writer" 2>/dev/null || { wait "$writer" || true; e2e_fail "the writer ended by itself"; }
    wait "$writer" 2>/dev/null || true
    report=$("$driver" check "$root" 2>&1) || e2e_fail "after kill $k: $report"
    ((k % 10 == 0)) && echo "kill $k: $report"
done
echo "PASS: $kills kills, every file whole after each"
