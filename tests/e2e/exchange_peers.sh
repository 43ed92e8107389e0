#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Calendars and contacts travel both ways between the organiser and two programs of other makers,
# through the organiser's command line (no window): a calendar program reads our iCalendar file
# and lists the agenda on its days, and we read what it writes; an address book converts our
# vCards, and we read what it writes. A backup killed half way leaves no half snapshot.
set -euo pipefail
varen=$1
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin_without_display
work=$E2E_WORK
expect() { # expect TEXT FILE-OR-STRING WHAT
  grep -qF -- "$1" <<<"$2" || e2e_fail "$3: \"$1\" not found in: $2"
}
for program in calcurse abook tar; do
  command -v "$program" >/dev/null || e2e_fail "$program is not installed (the Makefile's package list installs it)"
done

# An agenda of 14 December 2026 with 09:00 and 23:30 taken, an anniversary on 25 December, contacts.
agenda() { # agenda SLOT=TEXT ...: the 36 records of a day's agenda
  local k text out=""
  declare -A slots=()
  for pair in "$@"; do slots[${pair%%=*}]=${pair#*=}; done
  for ((k = 0; k < 36; k++)); do
    text=${slots[$k]:-}
    out+=$(printf '[%02d]%s' "$k" "$text")
  done
  printf '%s' "$out"
}
export VAREN_ROOT=$work/ours
data=$VAREN_ROOT/dorvanel
mkdir -p "$data"/dorvagen "$data"/dorvcita "$data"/dorvfono
agenda 6=Dentista 35=Cine >"$data/dorvagen/20261214.dat"
printf 'Navidad' >"$data/dorvcita/1225.dat"
printf '[ANA LOPEZ]\r\na=555 1b=555 2c=600 1d=ana@x.orge=f=g=http://ana.esh=Calle Mayor 5i=Madridj=Mk=28001l=Spainm=n=amiga' \
  >"$data/dorvfono/itemA.dat"

# Our calendar, read by the calendar program: the agenda's events on their day, the anniversary every year.
"$varen" --export-ical "$work/ours.ics" >"$work/out.txt" || e2e_fail "--export-ical: $(cat "$work/out.txt")"
mkdir -p "$work/cal"
calcurse -D "$work/cal" -i "$work/ours.ics" >"$work/import.txt" 2>&1 || e2e_fail "calcurse -i: $(cat "$work/import.txt")"
listed=$(calcurse -D "$work/cal" -Q --from 12/14/2026 --days 1)
expect "09:00 -> 09:30" "$listed" "the 09:00 slot"
expect "Dentista" "$listed" "the 09:00 slot"
expect "23:30 -> 00:00" "$listed" "the 23:30 slot"
expect "Cine" "$listed" "the 23:30 slot"
expect "Navidad" "$(calcurse -D "$work/cal" -Q --from 12/25/2027 --days 1)" "the anniversary a year later"
[[ "$(calcurse -D "$work/cal" -Q --from 12/15/2026 --days 1)" != *Dentista* ]] || e2e_fail "the agenda shows on another day"

# The calendar program's file, read by us: an appointment on a half hour goes into its slot, one
# off the half hour into the day's note, an all-day event into the note of its day.
mkdir -p "$work/theirs"
cat >"$work/theirs/apts" <<'APTS'
12/20/2026 @ 14:00 -> 12/20/2026 @ 14:30 |Médico
12/20/2026 @ 16:45 -> 12/20/2026 @ 17:00 |Recoger paquete
12/24/2026 [1] Nochebuena
APTS
calcurse -D "$work/theirs" --export=ical >"$work/theirs.ics" || e2e_fail "calcurse --export=ical"
export VAREN_ROOT=$work/fresh
"$varen" --import-ical "$work/theirs.ics" >"$work/out.txt" || e2e_fail "--import-ical: $(cat "$work/out.txt")"
data=$VAREN_ROOT/dorvanel
expect "[16]Médico[17]" "$(iconv -f WINDOWS-1252 -t UTF-8 "$data/dorvagen/20261220.dat")" "14:00 in slot 16"
expect "16:45 Recoger paquete" "$(iconv -f WINDOWS-1252 -t UTF-8 "$data/dorvnota/20261220.dat")" "16:45 in the note"
expect "Nochebuena" "$(cat "$data/dorvnota/20261224.dat")" "the all-day event in its day's note"
[[ -n "$(ls "$VAREN_ROOT/backups/"*-import.tar.gz)" ]] || e2e_fail "no snapshot was taken before the import"

# Our contacts, converted by the address book.
export VAREN_ROOT=$work/ours
"$varen" --export-vcard "$work/ours.vcf" >"$work/out.txt" || e2e_fail "--export-vcard: $(cat "$work/out.txt")"
HOME=$work abook --convert --informat vcard --infile "$work/ours.vcf" --outformat abook --outfile "$work/ours.abook" ||
  e2e_fail "abook could not convert our vCards"
converted=$(cat "$work/ours.abook")
for line in "name=ANA LOPEZ" "email=ana@x.org" "phone=555 1" "mobile=600 1" "fax=555 2" "address=Calle Mayor 5" \
  "city=Madrid" "zip=28001" "country=Spain" "url=http://ana.es"; do
  expect "$line" "$converted" "abook's reading of our vCard"
done

# The address book's vCards, read by us.
cat >"$work/theirs.abook" <<'ABOOK'
[format]
program=abook
version=0.6.1

[0]
name=Pedro Gómez
email=pedro@x.es
phone=555 100
mobile=600 200
address=Calle Sol 1
city=Sevilla
zip=41001
country=España
notes=compañero
ABOOK
HOME=$work abook --convert --informat abook --infile "$work/theirs.abook" --outformat vcard --outfile "$work/theirs.vcf" ||
  e2e_fail "abook could not write vCards"
export VAREN_ROOT=$work/fresh
"$varen" --import-vcard "$work/theirs.vcf" >"$work/out.txt" || e2e_fail "--import-vcard: $(cat "$work/out.txt")"
page=$(iconv -f WINDOWS-1252 -t UTF-8 "$VAREN_ROOT/dorvanel/dorvfono/itemP.dat")
expect "[PEDRO GÓMEZ]" "$page" "the contact on page P"
expect "a=555 100b=c=600 200d=pedro@x.es" "$page" "phones and e-mail"
expect "h=Calle Sol 1i=Sevillaj=k=41001l=España" "$page" "the address"
expect "n=compañero" "$page" "the notes"

# While the organiser is open on a root, the command line leaves it alone.
exec 9>"$VAREN_ROOT/varen.lock"
flock -n 9 || e2e_fail "could not take the organiser's lock"
if "$varen" --backup >"$work/out.txt" 2>&1; then e2e_fail "--backup ran while the organiser's lock was held"; fi
[[ -s "$work/out.txt" ]] || e2e_fail "no message when refused"
exec 9>&-

# A backup killed at any moment leaves whole snapshots only.
export VAREN_ROOT=$work/big
mkdir -p "$VAREN_ROOT/dorvanel/dorvnota"
head -c 24000000 /dev/urandom >"$VAREN_ROOT/dorvanel/dorvnota/20261213.dat"
for delay in 0.05 0.2 0.4 0.8; do
  "$varen" --backup >/dev/null 2>&1 &
  pid=$!
  sleep "$delay"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done
"$varen" --backup >/dev/null || e2e_fail "a backup after the kills"
for snapshot in "$VAREN_ROOT"/backups/snapshot-*.tar.gz; do
  tar -tzf "$snapshot" | tail -n 1 | grep -qx 'varen-snapshot.end' || e2e_fail "$snapshot is not whole"
done
echo "ok"
