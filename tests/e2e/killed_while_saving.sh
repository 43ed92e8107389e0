#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real varen killed with SIGKILL at random moments while it writes notes, agendas and its
# settings hive, again and again on the same data root. Each run of the program is driven as a
# user would drive it: it opens two days in turn, types into each day's note and first agenda
# slot, switches days (which stores the day left), and flips always-on-top or the language (each
# writes the hive); the start itself writes the hive too. Then, after a random delay, kill -9.
#
# After every kill each file holds its old content or one the program could have written:
# - a note: its last checked text followed by whole tokens typed since, in the order typed;
# - an agenda: the same for its first slot, every other slot as it was;
# - the hive: every line well formed, every value it held still there with the same value,
#   except always-on-top and the language, which hold their old value or one chosen since.
# Nothing named *.damaged-* appears, and the next start shows the main window and nothing else
# (a damaged hive would bring a notice first). Files other than the expected ones in the
# notes, agenda and settings folders are temporary files of killed writes: they are counted
# after each kill and looked for again once the next start has shown its window.
#
# At the end it prints the counts: kills, files checked, writes observed (a file replaced since
# the check before), temporary files found.
#
# Usage: killed_while_saving.sh PATH/TO/varen OUTPUT_FOLDER [KILLS (50)]
# The random seed is printed; VAREN_KILL_SEED=N repeats a run's delays and choices.
set -euo pipefail

varen=${1:?usage: killed_while_saving.sh PATH/TO/varen OUTPUT_FOLDER [KILLS]}
out=${2:?usage: killed_while_saving.sh PATH/TO/varen OUTPUT_FOLDER [KILLS]}
kills_wanted=${3:-50}

# Temporary files of killed writes are removed by the next start; one still there fails the run
# (set to 0 to report and count them instead, when looking into a fault).
leftovers_fail=1

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
[[ $kills_wanted =~ ^[1-9][0-9]*$ ]] || { echo "FAIL: the number of kills must be a positive number" >&2; exit 1; }
e2e_begin "$out"
out=$E2E_OUT
e2e_clock
seed=${VAREN_KILL_SEED:-$((E2E_NOW % 32768))}
RANDOM=$seed
e2e_log "random seed $seed (VAREN_KILL_SEED=$seed repeats the delays and choices)"

e2e_root_with_language 1
# Agenda maintenance off: it would delete the agendas of past days, and a day of the test may be.
printf '"AgendaMantener"="0"\r\n' >>"$VAREN_ROOT/registry/HKCU.reg"
notes="$VAREN_ROOT/dorvanel/dorvnota"
agendas="$VAREN_ROOT/dorvanel/dorvagen"
registry="$VAREN_ROOT/registry"
hive="$registry/HKCU.reg"
mkdir -p "$notes" "$agendas"

# --- The two days: cells in the second and third rows of the grid (Monday first), which hold
# days of the shown month whatever its first weekday. Cell k is at column k % 7, row k / 7.
first_column=$(date -d "$(date +%Y-%m-01)" +%u) # 1 (Monday) to 7
days=(A B)
declare -A cell=([A]=10 [B]=17) key=()
for d in "${days[@]}"; do
    key[$d]=$(date -d "$(date +%Y-%m-01) + $((cell[$d] - first_column + 1)) days" +%Y%m%d)
done
e2e_log "day A is ${key[A]}, day B is ${key[B]}"

# agenda_text VAR SLOT0 SLOT5: sets VAR to the agenda file of those two slots: the 36 slot markers
# [00] to [35], each followed by its slot's text.
agenda_text()
{
    local slot0=$2 slot5=$3 k agenda="" marker
    for ((k = 0; k < 36; k++)); do
        printf -v marker '[%02d]' "$k"
        agenda+=$marker
        ((k == 0)) && agenda+=$slot0
        ((k == 5)) && agenda+=$slot5
    done
    printf -v "$1" '%s' "$agenda"
}

# Old contents the days start with: a large note on day A (so its writes take a while), a
# short one on B; Windows-1252 text (0xE9 is é) with CR LF breaks; an agenda with two slots.
long_note="" line=""
for ((i = 1; i <= 300; i++)); do
    printf -v line 'Line %03d of the long note, caf\xe9 and more words to fill it.\r\n' "$i"
    long_note+=$line
done
declare -A note_text=([A]="${long_note}End of A" [B]=$'Short note of B,\r\ncaf\xe9.')
declare -A slot_text=([A]="Dentist" [B]="Meeting")
declare -A slot5_text=([A]="Call the bank" [B]="Gym")
for d in "${days[@]}"; do
    printf '%s' "${note_text[$d]}" >"$notes/${key[$d]}.dat"
    agenda_text text "${slot_text[$d]}" "${slot5_text[$d]}"
    printf '%s' "$text" >"$agendas/${key[$d]}.dat"
done

# --- Reading files byte for byte (a trailing line break kept) and checking them. Every check
# after a kill runs in this shell: a fork costs milliseconds here, and there are fifty kills.

read_file() # VAR FILE
{
    local LC_ALL=C
    [[ -f $2 && -r $2 ]] || return 1
    # Up to a NUL byte, which none of these files holds: the whole file, line breaks and all.
    IFS= read -r -d '' "$1" <"$2" || true
}

show() { printf '%q' "$1" | head -c 400; }

# strip_tokens TEXT TOKEN...: true when TEXT is a sequence of the whole TOKENs in their order,
# some possibly missing (a token the window did not receive before the kill is never stored).
strip_tokens()
{
    local LC_ALL=C rest=$1 token
    shift
    for token in "$@"; do
        [[ $rest == "$token"* ]] && rest=${rest#"$token"}
    done
    [[ -z $rest ]]
}

# expect_old_or_typed WHAT OLD TEXT TOKEN...: TEXT is OLD followed by typed tokens. (The old
# text is compared as a substring: a pattern match on a long note costs bash a second a kill.)
expect_old_or_typed()
{
    local LC_ALL=C what=$1 old=$2 text=$3
    shift 3
    local length=${#old}
    [[ ${text:0:length} == "$old" ]] || e2e_fail "$what lost its old content: it holds $(show "$text")"
    strip_tokens "${text:length}" "$@" ||
        e2e_fail "$what holds neither its old content nor one that was typed: after the old text it has $(show "${text:length}"), the tokens typed were: $*"
}

declare -A hive_values=() # "[key]name" -> value text, as last checked
hive_language=1
hive_on_top=0

# check_hive LANGUAGES ON_TOP_VALUES: the hive is whole; LANGUAGES and ON_TOP_VALUES are the
# values of "Idioma" and "SiempreVisible" chosen since the last check (the old ones also pass).
check_hive()
{
    local LC_ALL=C allowed_language="$hive_language $1" allowed_on_top="$hive_on_top $2"
    local text line section="" number=0 name value
    [[ -f $hive ]] || e2e_fail "the settings hive $hive is gone"
    read_file text "$hive" || e2e_fail "the settings hive cannot be read"
    [[ $text == *$'\r\n' ]] || e2e_fail "the settings hive does not end with a whole line: $(show "${text: -80}")"
    declare -A seen=()
    local section_re='^\[(HKEY_CURRENT_USER(\\[^]]+)?)\]$'
    local value_re='^"(([^"\\]|\\.)*)"=("([^"\\]|\\.)*"|dword:[0-9a-f]{8})$'
    while IFS= read -r line; do
        number=$((number + 1))
        [[ $line == *$'\r' ]] || e2e_fail "line $number of the settings hive has no CR LF: $(show "$line")"
        line=${line%$'\r'}
        if ((number == 1)); then
            [[ $line == REGEDIT4 ]] || e2e_fail "the settings hive starts with $(show "$line"), not REGEDIT4"
        elif [[ -z $line ]]; then
            continue
        elif [[ $line =~ $section_re ]]; then
            section=${BASH_REMATCH[1]}
        elif [[ -n $section && $line =~ $value_re ]]; then
            seen["[$section]${BASH_REMATCH[1]}"]=${BASH_REMATCH[3]}
        else
            e2e_fail "line $number of the settings hive is not a hive line: $(show "$line")"
        fi
    done <<<"${text%$'\n'}"
    local settings_key='[HKEY_CURRENT_USER\Software\Dorvanel\4720581936604172853019264\VarenCalendar]'
    for name in "${!hive_values[@]}"; do
        [[ -n ${seen[$name]+set} ]] || e2e_fail "the settings hive lost the value $name"
        case $name in
        "${settings_key}Idioma" | "${settings_key}SiempreVisible") ;;
        *) [[ ${seen[$name]} == "${hive_values[$name]}" ]] ||
            e2e_fail "the value $name changed from ${hive_values[$name]} to ${seen[$name]}" ;;
        esac
    done
    value=${seen[${settings_key}Idioma]:-}
    [[ $value =~ ^\"([0-4])\"$ && " $allowed_language " == *" ${BASH_REMATCH[1]} "* ]] ||
        e2e_fail "the language holds $value; only one of ($allowed_language) was ever chosen"
    hive_language=${BASH_REMATCH[1]}
    value=${seen[${settings_key}SiempreVisible]:-}
    if [[ -n $value ]]; then
        [[ $value =~ ^\"([01])\"$ && " $allowed_on_top " == *" ${BASH_REMATCH[1]} "* ]] ||
            e2e_fail "always-on-top holds $value; only one of ($allowed_on_top) was ever set"
        hive_on_top=${BASH_REMATCH[1]}
    fi
    hive_values=()
    for name in "${!seen[@]}"; do
        hive_values[$name]=${seen[$name]}
    done
}

# Sets leftover_files to what is in the three folders besides the files the program keeps there:
# temporary files.
leftovers()
{
    local file
    leftover_files=()
    for file in "$notes"/* "$agendas"/* "$registry"/*; do
        [[ -e $file ]] || continue
        case $file in
        "$notes/${key[A]}.dat" | "$notes/${key[B]}.dat" | "$agendas/${key[A]}.dat" | "$agendas/${key[B]}.dat" | "$hive") ;;
        *) leftover_files+=("$file") ;;
        esac
    done
}

declare -A inode=() inode_now=()
kept_files=("$notes/${key[A]}.dat" "$notes/${key[B]}.dat" "$agendas/${key[A]}.dat" "$agendas/${key[B]}.dat" "$hive")

# Sets inode_now to the inode of each kept file, with one process for all.
read_inodes()
{
    local number name
    inode_now=()
    while read -r number name; do
        inode_now[$name]=$number
    done < <(stat -c '%i %n' "${kept_files[@]}" 2>/dev/null)
}
count_kills=0 count_early=0 count_files=0 count_writes=0 count_leftovers=0 count_kept=0
declare -A count_written=([note]=0 [agenda]=0 [hive]=0)

# note_write KIND FILE: counts a write when the file was replaced since the last check, that is
# when its inode changed (an atomic write renames a new file over the old one).
note_write()
{
    local kind=$1 file=$2 now
    now=${inode_now[$file]:-none}
    if [[ ${inode[$file]:-} != "$now" ]]; then
        count_writes=$((count_writes + 1))
        count_written[$kind]=$((count_written[$kind] + 1))
    fi
    inode[$file]=$now
}

# --- Driving one run of the program.

declare -A typed_note=() typed_slot=()
chosen_languages="" chosen_on_top=""
token_number=0

alive() { e2e_running "$pid"; }

# act COMMAND...: runs an xdotool command unless the program has ended; false once it has.
act()
{
    alive || return 1
    xdotool "$@" >/dev/null 2>&1 || true
}

click() { act mousemove --window "$window" "$1" "$2" click 1; }

# The grid's cells, below the menu bar (19 pixels), 42 pixels apart and 18 rows apart.
click_cell() { click $((23 + 42 * ($1 % 7))) $((81 + 18 * ($1 / 7))); }

new_token() { token_number=$((token_number + 1)); token="k${count_kills}t${token_number}."; }

# The main window can be made anew by an always-on-top change: finds the current one.
refind_window()
{
    local old=$window
    e2e_wait 3 window_replaced "$old" || true
    timeout 2 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
}
window_replaced()
{
    alive || return 0
    e2e_lookup_window "$pid" "$VAREN_TITLE" "$VAREN_MAIN_SIZE" || return 1
    [[ $E2E_FOUND != "$1" ]] || return 1
    window=$E2E_FOUND
}

# The Tools menu's place on the menu bar in each language (Spanish, English, French, Italian,
# Portuguese): its captions have different widths.
tools_menu_x=(200 132 180 185 185)

change_language()
{
    local language=$(((driven_language + 1 + RANDOM % 4) % 5))
    chosen_languages+=" $language"
    click "${tools_menu_x[driven_language]}" 8 || return 1
    act key Down Down Right || return 1
    local steps=()
    for ((i = 0; i < language; i++)); do steps+=(Down); done
    ((language == 0)) || act key "${steps[@]}" || return 1
    act key Return || return 1
    # The menu's place depends on the language shown: go on from the one the hive now holds.
    e2e_wait 2 stored_language_is "$language" || true
}

stored_language_is()
{
    local text
    read_file text "$hive" && [[ $text =~ \"Idioma\"=\"([0-4])\" ]] && driven_language=${BASH_REMATCH[1]}
    [[ $driven_language == "$1" ]] || ! alive
}

toggle_on_top()
{
    driven_on_top=$((1 - driven_on_top))
    chosen_on_top+=" $driven_on_top"
    click 41 35 || return 1 # the toolbar's always-on-top button
    refind_window
}

# One visit to day D: open it, type a token at the end of the note and one at the end of the
# first agenda slot, back to the notes tab, then one hive change.
visit()
{
    local d=$1
    click_cell "${cell[$d]}" || return 1
    click 149 300 || return 1 # the note box
    act key ctrl+End || return 1
    new_token
    typed_note[$d]+=" $token"
    act type --delay 2 "$token" || return 1
    click 95 242 || return 1  # the Schedule tab
    click 150 259 || return 1 # slot 0 (06:00)
    act key End || return 1
    new_token
    typed_slot[$d]+=" $token"
    act type --delay 2 "$token" || return 1
    click 35 242 || return 1 # the Note tab
    if ((RANDOM % 2)); then
        change_language || return 1
    else
        toggle_on_top || return 1
    fi
}

# Waits for the main window; fails when the program shows another window instead, and keeps it
# for half a second (the damaged-settings notice comes before the main window and waits for an
# answer); a window without a name yet is only on its way. False when the program ended first.
main_window_or_notice()
{
    alive || return 0
    if e2e_lookup_window "$pid" "$VAREN_TITLE" "$VAREN_MAIN_SIZE"; then
        window=$E2E_FOUND
        return 0
    fi
    local other
    # Any other visible window with a name (xdotool's search is a regular expression).
    other=$(xdotool search --all --onlyvisible --pid "$pid" --name . 2>/dev/null | head -n 1) || true
    [[ -n $other ]] || return 1
    e2e_clock
    if [[ $other != "$other_window" ]]; then
        other_window=$other
        other_since=$E2E_NOW
    elif ((E2E_NOW - other_since > 500000)); then
        local about
        about="'$(xdotool getwindowname "$other" 2>/dev/null)' $(e2e_window_size "$other")"
        e2e_screenshot "$other" "$out/killed_while_saving_notice.png"
        e2e_fail "the start after kill $count_kills showed the window $about instead of the main one (a notice?); see $out/killed_while_saving_notice.png"
    fi
    return 1
}

# Files other than the expected ones left after the last kill must be gone once the next start
# has shown its window.
check_leftovers_gone()
{
    leftovers
    ((${#leftover_files[@]} > 0)) || return 0
    count_kept=$((count_kept + ${#leftover_files[@]}))
    if ((leftovers_fail)); then
        e2e_fail "temporary files of killed writes are still there after the next start: ${leftover_files[*]}"
    fi
    e2e_log "KNOWN FAULT: temporary files of killed writes still there after the next start: ${leftover_files[*]}"
}

# Starts varen in a keeper: a subshell that waits for it and tells on a pipe, read on keeper_fd,
# first varen's process id and then its exit status, so that nothing polls. Sets pid (varen) and
# keeper. The shell would report each killed job of its own on the test's output; the keeper's
# reports go nowhere.
varen_program=$(readlink -f "$varen")
start_varen_in_keeper()
{
    exec {keeper_fd}< <(
        exec 2>/dev/null
        setsid "$varen" >"$E2E_WORK/varen.log" 2>&1 &
        echo $!
        status=0
        wait $! || status=$?
        echo "$status"
    )
    keeper=$!
    E2E_PIDS+=("$keeper")
    read -r -t 10 -u "$keeper_fd" pid || e2e_fail "varen could not be started"
    E2E_PIDS+=("$pid")
}

# One run: start, drive until the kill comes after DELAY seconds, then check every file.
run_and_kill()
{
    local delay_ms=$1 killer
    typed_note=([A]="" [B]="") typed_slot=([A]="" [B]="")
    chosen_languages="" chosen_on_top=""
    driven_language=$hive_language driven_on_top=$hive_on_top
    window="" other_window=""
    start_varen_in_keeper
    # Only varen itself is killed: the process still runs the program (and is no newer one).
    local delay
    printf -v delay '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000))
    (
        e2e_pause "$delay"
        # A delay of a few milliseconds can end before setsid has turned this process into the
        # program: the kill waits for it, for up to a second, and never hits anything else.
        for ((try = 0; try < 100; try++)); do
            [[ /proc/$pid/exe -ef $varen_program ]] && exec kill -KILL "$pid"
            [[ -e /proc/$pid ]] || exit 0
            e2e_pause 0.01
        done
    ) &
    killer=$!
    E2E_PIDS+=("$killer")
    e2e_wait 20 main_window_or_notice || e2e_fail "no main window within 20 s of start $((count_kills + 1))"
    e2e_log "run $((count_kills + 1)): kill after $delay_ms ms"
    if [[ -n $window ]] && alive; then
        check_leftovers_gone
        timeout 2 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
        e2e_clock
        local stop=$((E2E_NOW + (delay_ms + 10000) * 1000)) # the kill comes well before
        while visit A && visit B && e2e_clock && ((E2E_NOW < stop)); do :; done
    else
        count_early=$((count_early + 1))
    fi
    wait "$killer" 2>/dev/null || true
    e2e_forget "$killer"
    local status
    read -r -t 10 -u "$keeper_fd" status || e2e_fail "varen still runs 10 s after kill -9"
    exec {keeper_fd}<&-
    e2e_forget "$keeper"
    e2e_forget "$pid"
    ((status == 128 + 9)) || e2e_fail "varen ended with status $status before it was killed"
    count_kills=$((count_kills + 1))
    check_after_kill
}

check_after_kill()
{
    local d text head tail damaged=()
    shopt -s globstar dotglob nullglob
    damaged=("$VAREN_ROOT"/**/*.damaged-*)
    shopt -u globstar dotglob nullglob
    ((${#damaged[@]} == 0)) || e2e_fail "after kill $count_kills a file was set aside as damaged: ${damaged[0]}"
    read_inodes
    for d in "${days[@]}"; do
        read_file text "$notes/${key[$d]}.dat" || e2e_fail "after kill $count_kills the note of day $d is gone"
        # shellcheck disable=SC2086 # the tokens are words
        expect_old_or_typed "after kill $count_kills, the note of day $d" "${note_text[$d]}" "$text" ${typed_note[$d]}
        note_text[$d]=$text
        note_write note "$notes/${key[$d]}.dat"

        read_file text "$agendas/${key[$d]}.dat" || e2e_fail "after kill $count_kills the agenda of day $d is gone"
        head="[00]${slot_text[$d]}"
        agenda_text tail "" "${slot5_text[$d]}"
        tail=${tail#\[00\]}
        [[ $text == "$head"*"$tail" ]] ||
            e2e_fail "after kill $count_kills the agenda of day $d holds $(show "$text"), which does not keep its old slots"
        text=${text#"$head"}
        # shellcheck disable=SC2086
        expect_old_or_typed "after kill $count_kills, the first agenda slot of day $d" "" "${text%"$tail"}" ${typed_slot[$d]}
        slot_text[$d]="${slot_text[$d]}${text%"$tail"}"
        note_write agenda "$agendas/${key[$d]}.dat"
        count_files=$((count_files + 2))
    done
    check_hive "$chosen_languages" "$chosen_on_top"
    note_write hive "$hive"
    count_files=$((count_files + 1))
    leftovers
    count_leftovers=$((count_leftovers + ${#leftover_files[@]}))
}

# --- A first, ordinary start and close: the hive gets every value the program keeps.
e2e_start_varen warm-up "$varen"
e2e_close_varen "$E2E_VAREN" "$E2E_WINDOW"
check_hive "" ""
read_inodes
for file in "${kept_files[@]}"; do
    inode[$file]=${inode_now[$file]:-none}
done
((${#hive_values[@]} > 5)) || e2e_fail "the first start stored only ${#hive_values[@]} settings"

# --- The kills: one in four within the first 0.4 s, during the start and its hive writes, the
# others while the days are driven.
e2e_pause 0 # opens the pipe the killers' pauses share
printf -v month '%(%Y%m)T' -1
# On a loaded machine (other tests beside this one) the program may not reach the days before
# its kills for a while: the runs go on, up to four times as many, until each kind of file has
# been written at least once.
every_kind_written() { ((count_written[note] > 0 && count_written[agenda] > 0 && count_written[hive] > 0)); }
while ((count_kills < kills_wanted)) || { ! every_kind_written && ((count_kills < 4 * kills_wanted)); }; do
    printf -v this_month '%(%Y%m)T' -1
    [[ $this_month == "$month" ]] || e2e_fail "the month changed during the run, and with it the days of the grid; run the test again"
    if ((RANDOM % 4 == 0)); then
        run_and_kill $((RANDOM % 400))
    else
        run_and_kill $((400 + RANDOM % 2100))
    fi
done

# --- A last start after the last kill, then an ordinary close keeps what was typed.
window="" other_window=""
e2e_spawn varen "$varen"
pid=$E2E_PID
if ! e2e_wait 20 main_window_or_notice || [[ -z $window ]]; then
    e2e_fail "no main window after the last kill"
fi
check_leftovers_gone
timeout 2 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
click_cell "${cell[A]}"
click 149 300
act key ctrl+End
act type --delay 2 "last."
e2e_close_varen "$pid" "$window"
read_file text "$notes/${key[A]}.dat"
expect_old_or_typed "after the last, ordinary close, the note of day A" "${note_text[A]}" "$text" "last."
[[ $text != "${note_text[A]}" ]] || e2e_fail "the ordinary close after the last kill did not keep the typed text in the note of day A"

every_kind_written ||
    e2e_fail "some kind of file was never written (notes ${count_written[note]}, agendas ${count_written[agenda]}, hive ${count_written[hive]}): the driving did not reach the program"

echo "kills: $count_kills ($count_early before the main window showed)"
echo "files checked: $count_files"
echo "writes observed: $count_writes (notes ${count_written[note]}, agendas ${count_written[agenda]}, hive ${count_written[hive]})"
echo "temporary files found after a kill: $count_leftovers; still there after the next start: $count_kept"
echo "PASS: after $count_kills kills during saves every file held its old or a new content, and no start found damage"
