#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark of bench/: the Google Benchmark programs, bench_import and startup.sh.
#
#   bench/run.sh BUILD_DIR           every benchmark at every size, as README's figures were taken
#   bench/run.sh BUILD_DIR smoke     each benchmark once at its smallest size, no figure kept:
#                                    what CI runs, so that a benchmark that no longer builds or
#                                    runs fails there instead of rotting
#
# A benchmark that fails makes the whole run fail, after the others have run.
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:?usage: bench/run.sh BUILD_DIR [smoke]}" && pwd)
mode=${2:-full}
[[ $mode == full || $mode == smoke ]] || { echo "usage: bench/run.sh BUILD_DIR [smoke]" >&2; exit 2; }
failed=()

# smallest_of BENCHMARK: a filter matching the first listed instance of each family (the part of
# the name before the first "/"), which is its smallest size.
smallest_of()
{
    "$1" --benchmark_list_tests=true | awk -F/ '!seen[$1]++' | sed 's/[][().*+?^$|\\]/\\&/g' | paste -sd'|' | sed 's/.*/^(&)$/'
}

run()
{
    local name=$1
    shift
    echo "== bench: $name"
    if ! "$@"; then
        echo "== bench: $name FAILED" >&2
        failed+=("$name")
    fi
}

# The window benchmarks draw on no screen.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for name in listing registry reminders notetools desktoptools calendar sync; do
    program="$build/bench/bench_$name"
    [[ -x $program ]] || { echo "== bench: $program is missing (make bench builds it)" >&2; failed+=("bench_$name"); continue; }
    if [[ $mode == smoke ]]; then
        run "bench_$name" "$program" --benchmark_filter="$(smallest_of "$program")" --benchmark_min_time=0.001
    else
        run "bench_$name" "$program"
    fi
done

if [[ $mode == smoke ]]; then
    run bench_import "$build/bench/bench_import" 2000
    run startup.sh env -u QT_QPA_PLATFORM BENCH_RUNS=1 BENCH_SIZES=0 "$here/startup.sh" "$build"
else
    run bench_import "$build/bench/bench_import"
    run startup.sh env -u QT_QPA_PLATFORM "$here/startup.sh" "$build"
fi

if ((${#failed[@]})); then
    echo "== bench: failed: ${failed[*]}" >&2
    exit 1
fi
echo "== bench: all ran"
