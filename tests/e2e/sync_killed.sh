#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# varen --sync killed with SIGKILL at random moments, again and again, on a root whose notes keep
# and contacts keep changing here while a second client adds events and cards on the server
# (Radicale on 127.0.0.1). After each kill a whole sync runs, and then:
# - every note and contact holds what was last written here (nothing lost, nothing older);
# - every event and card the second client added is here;
# - the server holds exactly this root's notes and contacts, one object each, with the same texts.
#
# Usage: sync_killed.sh PATH/TO/varen OUTPUT_FOLDER [KILLS (20)]
# The random seed is printed; VAREN_KILL_SEED=N repeats a run's delays and choices.
set -euo pipefail

varen=${1:?usage: sync_killed.sh PATH/TO/varen OUTPUT_FOLDER [KILLS]}
out=${2:?usage: sync_killed.sh PATH/TO/varen OUTPUT_FOLDER [KILLS]}
kills=${3:-20}
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$here/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_init "$out"
e2e_require_tools radicale /usr/bin/python3
unset DISPLAY WAYLAND_DISPLAY
export LANG=C.UTF-8
e2e_clock
seed=${VAREN_KILL_SEED:-$((E2E_NOW % 32768))}
RANDOM=$seed
e2e_log "random seed $seed (VAREN_KILL_SEED=$seed repeats the delays and choices)"

e2e_start_dav_server radicale
url=$E2E_DAV_URL

export VAREN_ROOT=$E2E_WORK/root
notes=$VAREN_ROOT/dorvanel/dorvnota
agendas=$VAREN_ROOT/dorvanel/dorvagen
e2e_spanish_root "$VAREN_ROOT"
printf 's3creta\n' | "$varen" --sync-account "$url" ana >"$E2E_WORK/account.txt" 2>&1 || e2e_fail "no account: $(cat "$E2E_WORK/account.txt")"
peer() { printf 's3creta\n' | /usr/bin/python3 "$here/caldav_peer.py" "$url" ana /ana/varen/ "$@"; }
cards() { printf 's3creta\n' | /usr/bin/python3 "$here/carddav_peer.py" "$url" ana /ana/varen-contacts/ "$@"; }
contacts=$VAREN_ROOT/dorvanel/dorvfono
mkdir -p "$contacts"

# The page L of the notebook: LEO and LUIS, their mobile numbers rewritten now and then.
declare -A mobile=([LEO]=600000000 [LUIS]=600000001)
write_contacts()
{
    mobile[$1]=$((600000000 + RANDOM))
    printf '[LEO]\r\na=b=c=%sd=e=f=g=h=i=j=k=l=m=n=\r\n[LUIS]\r\na=b=c=%sd=e=f=g=h=i=j=k=l=m=n=' \
        "${mobile[LEO]}" "${mobile[LUIS]}" >"$contacts/itemL.dat"
}
write_contacts LEO
declare -a phoned=()

# The notes of ten days, each rewritten now and then; what each should hold is remembered here.
declare -A expected=()
write_note()
{
    local day=$1 text="note $1 version $RANDOM"
    printf '%s' "$text" >"$notes/$day.dat"
    expected[$day]=$text
}
for day in 20261201 20261202 20261203 20261204 20261205 20261206 20261207 20261208 20261209 20261210; do
    write_note "$day"
done
declare -a events=()

sync_whole()
{
    local status=0
    printf 's3creta\n' | "$varen" --sync >"$E2E_WORK/sync.txt" 2>&1 || status=$?
    ((status == 0)) || e2e_fail "a whole sync after kill $1 ended with $status: $(cat "$E2E_WORK/sync.txt")"
}

check()
{
    local day text listed event
    for day in "${!expected[@]}"; do
        text=$(<"$notes/$day.dat") || e2e_fail "after kill $1 the note of $day is gone"
        [[ $text == "${expected[$day]}" ]] || e2e_fail "after kill $1 the note of $day holds '$text', not '${expected[$day]}'"
    done
    for event in "${events[@]}"; do
        grep -q "$event" "$agendas/20261215.dat" || e2e_fail "after kill $1 the server's event $event is not in its slot"
    done
    listed=$(peer list | sort)
    for day in "${!expected[@]}"; do
        grep -qxF "note-$day@varen	${expected[$day]}" <<<"$listed" || e2e_fail "after kill $1 the server lacks the note of $day as it is here: $listed"
    done
    (($(grep -c '^note-' <<<"$listed") == ${#expected[@]})) || e2e_fail "after kill $1 the server holds other notes: $listed"
    grep -q "^a=b=c=${mobile[LEO]}d=" "$contacts/itemL.dat" || e2e_fail "after kill $1 LEO's number is not ${mobile[LEO]}: $(cat "$contacts/itemL.dat")"
    local cardlist
    cardlist=$(cards list)
    for name in LEO LUIS; do
        grep -qxF "$name	${mobile[$name]}" <<<"$(cut -f2,3 <<<"$cardlist")" || e2e_fail "after kill $1 the server lacks $name as here: $cardlist"
    done
    (($(grep -c . <<<"$cardlist") == 2 + ${#phoned[@]})) || e2e_fail "after kill $1 the server holds other cards: $cardlist"
    for name in "${phoned[@]}"; do
        grep -q "^\[${name^^}\]" "$contacts/item${name:0:1}.dat" 2>/dev/null || e2e_fail "after kill $1 the card of $name is not here"
    done
    # The second client's events share one slot here. It stands for them and is not sent back,
    # unless a sync was cut between taking one in and writing down where it went: then the slot
    # goes up as one object of this program, never more.
    (($(grep -c '^agenda-' <<<"$listed") <= 1)) || e2e_fail "after kill $1 the slot is more than one object on the server: $listed"
    for event in "${events[@]}"; do
        grep -qF "	$event" <<<"$listed" || e2e_fail "after kill $1 the server lacks the second client's $event: $listed"
    done
}

sync_whole 0
check 0
killed=0
for ((run = 1; run <= kills; run++)); do
    # Changes on both sides, then a sync killed after a random delay.
    write_note "2026120$((RANDOM % 9 + 1))"
    write_note "20261210"
    ((RANDOM % 2 == 0)) && write_contacts LEO
    ((RANDOM % 2 == 0)) && write_contacts LUIS
    if ((RANDOM % 4 == 0)); then
        name="Marta$run"
        cards add "phone-card-$run@example.org" "$name" "699000$run"
        phoned+=("$name")
    fi
    if ((RANDOM % 3 == 0)); then
        event="event$run"
        peer add "peer-$run@example.org" 20261215T100000 "$event"
        events+=("$event")
    fi
    delay=$((RANDOM % 150)) # a whole sync of these takes about a tenth of a second
    (printf 's3creta\n' | exec "$varen" --sync >"$E2E_WORK/killed.txt" 2>&1) &
    victim=$!
    sleep "$(printf '0.%03d' "$delay")"
    if kill -0 "$victim" 2>/dev/null; then
        pkill -KILL -P "$victim" 2>/dev/null || true
        kill -KILL "$victim" 2>/dev/null || true
        killed=$((killed + 1))
    fi
    wait "$victim" 2>/dev/null || true
    sync_whole "$run"
    check "$run"
done
echo "PASS: $kills syncs cut at random ($killed of them still running when killed): nothing lost, both sides equal"
