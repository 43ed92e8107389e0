#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real varen keeping two data roots (a laptop and a desktop) on one calendar of a real CalDAV
# server on 127.0.0.1 (Radicale, with a password file of the test's own, or Xandikos, a second
# implementation, which checks no password), through its command line, with no display. A second
# client that is not ours (python3-caldav) reads what the organiser wrote and writes what it must
# read. A wrong password (Radicale) and a server that is down are told, end with status 1 and
# change nothing.
#
# Usage: sync.sh PATH/TO/varen OUTPUT_FOLDER [radicale | xandikos]
set -euo pipefail

varen=${1:?usage: sync.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: sync.sh PATH/TO/varen OUTPUT_FOLDER [radicale | xandikos]}
kind=${3:-radicale}
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$here/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_init "$out"
e2e_require_tools "$kind" /usr/bin/python3
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
export LANG=C.UTF-8

e2e_start_dav_server "$kind"
server=$E2E_DAV_PID url=$E2E_DAV_URL
laptop=$E2E_WORK/laptop desktop=$E2E_WORK/desktop
e2e_spanish_root "$laptop"
e2e_spanish_root "$desktop"

# run ROOT PASSWORD ARGUMENTS...: the organiser's request on ROOT, the password on standard input;
# its status in status, its output in the work folder.
run()
{
    local root=$1 password=$2
    shift 2
    status=0
    printf '%s\n' "$password" | VAREN_ROOT=$root "$varen" "$@" >"$E2E_WORK/out.txt" 2>"$E2E_WORK/err.txt" || status=$?
}
peer() { printf 's3creta\n' | /usr/bin/python3 "$here/caldav_peer.py" "$url" ana "$calendar" "$@"; }
cards() { printf 's3creta\n' | /usr/bin/python3 "$here/carddav_peer.py" "$url" ana "$book" "$@"; }
files_of() { (cd "$1/dorvanel" && find dorvnota dorvagen -type f -name '*.dat' -print0 | sort -z | xargs -0 -r md5sum); }

# The account: refused with a wrong password, stored with the right one (a calendar is made).
if [[ $kind == radicale ]]; then
    run "$laptop" wrong --sync-account "$url" ana
    ((status == 1)) || e2e_fail "a wrong password ended with $status: $(cat "$E2E_WORK/err.txt")"
    grep -q "no acepta ese usuario y contraseña" "$E2E_WORK/err.txt" || e2e_fail "a wrong password was not told: $(cat "$E2E_WORK/err.txt")"
fi
run "$laptop" s3creta --sync-account "$url" ana
((status == 0)) || e2e_fail "the account was not stored ($status): $(cat "$E2E_WORK/err.txt")"
# No secret store runs here (no session bus): the password is not kept, and the user is told why.
grep -q "La contraseña no se guarda (" "$E2E_WORK/out.txt" || e2e_fail "no word on where the password is kept: $(cat "$E2E_WORK/out.txt")"
calendar=$(grep -o '"SyncCalendario"="[^"]*"' "$laptop/registry/HKCU.reg" | cut -d'"' -f4)
[[ $calendar == /ana/*varen/ ]] || e2e_fail "the calendar was not stored: $(cat "$laptop/registry/HKCU.reg")"
book=$(grep -o '"SyncLibreta"="[^"]*"' "$laptop/registry/HKCU.reg" | cut -d'"' -f4)
[[ $book == /ana/*varen-contacts/ ]] || e2e_fail "no address book was stored: $(cat "$laptop/registry/HKCU.reg")"
grep -qi "s3creta" "$laptop/registry/HKCU.reg" && e2e_fail "the password was stored in the settings"
run "$desktop" s3creta --sync-account "$url" ana
((status == 0)) || e2e_fail "the desktop's account was not stored: $(cat "$E2E_WORK/err.txt")"

# A note, an agenda slot, an alarm and an anniversary of the laptop reach the server, as the
# second client reads them.
printf 'Comprar pan\r\n' >"$laptop/dorvanel/dorvnota/20261214.dat"
mkdir -p "$laptop/dorvanel/dorvalar" "$laptop/dorvanel/dorvcita"
printf '2026-12-14\t13:30\r\n\r\nLlamar a Ana' >"$laptop/dorvanel/dorvalar/202612141330.dat"
printf 'Boda de Eva' >"$laptop/dorvanel/dorvcita/0517.dat"
agenda="" # 36 records "[NN]" and the slot's text, no line ends; 09:00 is slot 6
for ((slot = 0; slot < 36; slot++)); do
    printf -v marker '[%02d]' "$slot"
    agenda+=$marker
    ((slot == 6)) && agenda+="Dentista"
done
printf '%s' "$agenda" >"$laptop/dorvanel/dorvagen/20261214.dat"
# A contact of the notebook's page E, in Windows-1252 as the notebook writes it.
mkdir -p "$laptop/dorvanel/dorvfono"
printf '[EVA L\xd3PEZ]\r\na=912 345 678b=c=600 111 222d=eva@example.orge=f=g=h=i=j=k=l=m=n=prima' >"$laptop/dorvanel/dorvfono/itemE.dat"
run "$laptop" s3creta --sync
((status == 0)) || e2e_fail "the laptop's sync ended with $status: $(cat "$E2E_WORK/err.txt")"
listed=$(peer list)
grep -q $'note-20261214@varen\tComprar pan' <<<"$listed" || e2e_fail "the note is not on the server: $listed"
grep -q $'agenda-20261214-0900@varen\tDentista' <<<"$listed" || e2e_fail "the slot is not on the server: $listed"
grep -q $'alarm-202612141330@varen\tLlamar a Ana' <<<"$listed" || e2e_fail "the alarm is not on the server: $listed"
grep -q $'anniversary-0517@varen\tBoda de Eva' <<<"$listed" || e2e_fail "the anniversary is not on the server: $listed"
listed=$(cards list)
grep -q $'\tEVA LÓPEZ\t912 345 678 | 600 111 222$' <<<"$listed" || e2e_fail "the contact is not on the server: $listed"

# An event the second client adds, and an edit of the note there, reach the desktop (its files are
# in Windows-1252).
peer add phone-1@example.org 20261215T100000 "Café con Eva"
peer edit note-20261214@varen "Comprar pan y leche"
cards add phone-7@example.org "Marta Ruiz" "600 999 888"
run "$desktop" s3creta --sync
((status == 0)) || e2e_fail "the desktop's sync ended with $status: $(cat "$E2E_WORK/err.txt")"
grep -q $'Caf\xe9 con Eva' "$desktop/dorvanel/dorvagen/20261215.dat" || e2e_fail "the second client's event did not reach the desktop: $(cat "$E2E_WORK/out.txt"; ls -R "$desktop/dorvanel")"
grep -q "Comprar pan y leche" "$desktop/dorvanel/dorvnota/20261214.dat" || e2e_fail "the note's edit did not reach the desktop"
grep -q $'\[EVA L\xd3PEZ\]' "$desktop/dorvanel/dorvfono/itemE.dat" || e2e_fail "the laptop's contact did not reach the desktop"
grep -q "600 999 888" "$desktop/dorvanel/dorvfono/itemM.dat" || e2e_fail "the second client's contact did not reach the desktop: $(cat "$E2E_WORK/out.txt")"

# An edit of the contact here goes to the same card there; the second client sees one card.
printf '[MARTA RUIZ]\r\na=b=c=600 999 888d=e=f=g=h=i=j=k=l=m=n=compañera' | iconv -f UTF-8 -t CP1252 >"$desktop/dorvanel/dorvfono/itemM.dat"
run "$desktop" s3creta --sync
((status == 0)) || e2e_fail "the desktop's sync of a contact's edit ended with $status: $(cat "$E2E_WORK/err.txt")"
listed=$(cards list)
(($(grep -c 'MARTA\|Marta' <<<"$listed") == 1)) || e2e_fail "the contact's edit made a second card: $listed"
grep -q "^phone-7@example.org" <<<"$listed" || e2e_fail "the edit did not keep the second client's card: $listed"

run "$laptop" s3creta --sync
grep -q "Comprar pan y leche" "$laptop/dorvanel/dorvnota/20261214.dat" || e2e_fail "the note's edit did not reach the laptop"

# Changed on both sides: the laptop keeps its own note and the server's version beside it.
peer edit note-20261214@varen "Comprar pan en el mercado"
printf 'Comprar pan integral\r\n' >"$laptop/dorvanel/dorvnota/20261214.dat"
run "$laptop" s3creta --sync
((status == 0)) || e2e_fail "the laptop's sync of a conflict ended with $status: $(cat "$E2E_WORK/err.txt")"
grep -q "Comprar pan integral" "$laptop/dorvanel/dorvnota/20261214.dat" || e2e_fail "the conflict lost the laptop's note"
grep -q "Comprar pan en el mercado" "$laptop/dorvanel/dorvnota/20261214.dat" || e2e_fail "the conflict lost the server's note: $(cat "$E2E_WORK/out.txt")"
grep -q "cambió en los dos lados" "$E2E_WORK/out.txt" || e2e_fail "the conflict was not told: $(cat "$E2E_WORK/out.txt")"
grep -q $'^note-20261214@varen\tComprar pan integral' <<<"$(peer list)" || e2e_fail "the laptop's edit of the note did not reach the server: $(peer list)"

# A deletion on the desktop travels to the server and to the laptop.
rm "$desktop/dorvanel/dorvagen/20261214.dat"
run "$desktop" s3creta --sync
((status == 0)) || e2e_fail "the desktop's second sync ended with $status: $(cat "$E2E_WORK/err.txt")"
grep -q "agenda-20261214-0900" <<<"$(peer list)" && e2e_fail "the deleted slot is still on the server"
run "$laptop" s3creta --sync
[[ ! -e $laptop/dorvanel/dorvagen/20261214.dat ]] || e2e_fail "the deleted slot is still on the laptop"
cards delete phone-7@example.org
run "$laptop" s3creta --sync
grep -q "MARTA" "$laptop/dorvanel/dorvfono/itemM.dat" 2>/dev/null && e2e_fail "the contact deleted there is still on the laptop"

# A server that is down: told, status 1, nothing changed.
before=$(files_of "$laptop")
e2e_stop "$server"
run "$laptop" s3creta --sync
((status == 1)) || e2e_fail "a server that is down ended with $status"
[[ -s $E2E_WORK/err.txt ]] || e2e_fail "a server that is down was not told"
[[ $(files_of "$laptop") == "$before" ]] || e2e_fail "a failed sync changed the laptop's files"
echo "PASS: two roots keep one calendar and one notebook on $kind through varen --sync; a second client's edits come in"
