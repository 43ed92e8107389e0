#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The organiser's start beside the floor of any Qt program: how long `varen` takes from its
# start to its first painted main window, against a bare Qt window (bench_bare_window: a main
# window with one label), both on the same virtual display, on data roots with 0, 3 650 (ten
# years) and 40 000 notes. The runs alternate between the programs and the roots; the median of
# each is printed with its ratio to the bare window's.
#
#   bench/startup.sh [BUILD_DIR]       (default: build; BENCH_RUNS=N sets the runs, default 9;
#                                       BENCH_SIZES="0 3650" the note counts, default 0 3650 40000;
#                                       BENCH_WM=1 runs a window manager too)
#
# Both programs quit by themselves once painted (`varen --quit-when-shown`). By default no window
# manager runs, so that nothing but the programs themselves is measured.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${BENCH_RUNS:-9}
varen="$build/varen"
bare="$build/bench/bench_bare_window"
for program in "$varen" "$bare"; do
    [[ -x $program ]] || { echo "missing $program: build it first (cmake --build $build)" >&2; exit 1; }
done

# shellcheck source=../tests/e2e/lib.sh
source "$here/../tests/e2e/lib.sh"
e2e_init
e2e_start_display
[[ ${BENCH_WM:-0} == 1 ]] && e2e_start_wm

days_in_month()
{
    local month=$1 year=$2
    case $month in
    2) if ((year % 4 == 0 && year % 100 != 0 || year % 400 == 0)); then echo 29; else echo 28; fi ;;
    4 | 6 | 9 | 11) echo 30 ;;
    *) echo 31 ;;
    esac
}

# make_root FOLDER NOTES: a data root whose language is chosen, with one note a day for the
# NOTES days that end on 31 December 2026.
make_root()
{
    local root=$1 count=$2 made=0 year=2026 month day days name
    mkdir -p "$root/registry" "$root/dorvanel/dorvnota"
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Dorvanel\\4720581936604172853019264\\VarenCalendar]\r\n"Idioma"="1"\r\n' \
        >"$root/registry/HKCU.reg"
    while ((made < count)); do
        for ((month = 12; month >= 1 && made < count; month--)); do
            days=$(days_in_month "$month" "$year")
            for ((day = days; day >= 1 && made < count; day--)); do
                printf -v name '%04d%02d%02d.dat' "$year" "$month" "$day"
                printf 'Nota del dia\r\n' >"$root/dorvanel/dorvnota/$name"
                made=$((made + 1))
            done
        done
        year=$((year - 1))
    done
}

# time_run COMMAND...: prints the microseconds from the start of COMMAND to its line "shown".
time_run()
{
    local start end line="" attempt
    for attempt in 1 2 3; do
        e2e_clock
        start=$E2E_NOW
        { read -r line || true; } < <(exec "$@" 2>"$E2E_WORK/run.log")
        e2e_clock
        end=$E2E_NOW
        wait "$!" 2>/dev/null || true
        [[ $line == shown ]] && break
        # A loaded machine may keep the display from answering in time: that run is not counted.
        cat "$E2E_WORK/run.log" >>"$E2E_WORK/failed-runs.log"
    done
    [[ $line == shown ]] || e2e_fail "$* did not report a painted window (see failed-runs.log)"
    echo $((end - start))
}

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

read -r -a sizes <<<"${BENCH_SIZES:-0 3650 40000}"
for notes in "${sizes[@]}"; do
    make_root "$E2E_WORK/root-$notes" "$notes"
    # The first start stores the default settings; it is not measured.
    VAREN_ROOT="$E2E_WORK/root-$notes" time_run "$varen" --quit-when-shown >/dev/null
done
time_run "$bare" >/dev/null

declare -A times
for ((run = 1; run <= runs; run++)); do
    for notes in "${sizes[@]}"; do
        times[bare]+=" $(time_run "$bare")"
        times[$notes]+=" $(VAREN_ROOT="$E2E_WORK/root-$notes" time_run "$varen" --quit-when-shown)"
    done
done

# shellcheck disable=SC2086 # the lists are meant to split
bare_median=$(median ${times[bare]})
printf 'start to first painted window, median of %d runs (%d of the bare window)\n' "$runs" $((runs * ${#sizes[@]}))
printf '%-22s %10.1f ms\n' "bare Qt window" "$(echo "$bare_median" | awk '{ print $1 / 1000 }')"
for notes in "${sizes[@]}"; do
    # shellcheck disable=SC2086
    m=$(median ${times[$notes]})
    printf '%-22s %10.1f ms %6.2f x bare\n' "varen, $notes notes" "$(echo "$m" | awk '{ print $1 / 1000 }')" \
        "$(echo "$m $bare_median" | awk '{ print $1 / $2 }')"
done
