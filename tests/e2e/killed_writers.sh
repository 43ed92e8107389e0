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
[[ -x $driver ]] || { echo "FAIL: $driver is not an executable program" >&2; exit 1; }
root=$(mktemp -d "${TMPDIR:-/tmp}/varen-killed-writers.XXXXXX")
trap 'rm -rf "$root"' EXIT
seed=${VAREN_KILL_SEED:-$((RANDOM))}
RANDOM=$seed
echo "random seed $seed (VAREN_KILL_SEED=$seed repeats the delays)"

for ((k = 1; k <= kills; k++)); do
    "$driver" write "$root" &
    writer=$!
    sleep "0.$(printf '%03d' $((RANDOM % 400 + 5)))"
    kill -KILL "$writer" 2>/dev/null || { wait "$writer" || true; echo "FAIL: the writer ended by itself" >&2; exit 1; }
    wait "$writer" 2>/dev/null || true
    if ! report=$("$driver" check "$root" 2>&1); then
        echo "FAIL after kill $k: $report" >&2
        exit 1
    fi
    ((k % 10 == 0)) && echo "kill $k: $report"
done
echo "PASS: $kills kills, every file whole after each"
