#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a phone wrote passes through the organiser changed only by the user's edit. The phone is a
# local vdir kept on the server by vdirsyncer and read with khal and khard (programs not written
# here); the organiser is the real varen --sync on a data root of its own, against a real CalDAV
# and CardDAV server on 127.0.0.1 (Radicale or Xandikos). A contact with a company, a nickname,
# three e-mail addresses and typed numbers, and an event of 09:00-10:30 with an alarm, a place
# and an attendee are edited here, through the files the notebook and the agenda write: the phone
# then reads the same objects with only the edited field changed. An event deleted here is deleted
# there; a phone's event at an hour the user already filled is kept apart and, deleted on the
# phone, takes away only its own text.
#
# Usage: sync_phone.sh PATH/TO/varen OUTPUT_FOLDER [radicale | xandikos]
set -euo pipefail

varen=${1:?usage: sync_phone.sh PATH/TO/varen OUTPUT_FOLDER}
out=${2:?usage: sync_phone.sh PATH/TO/varen OUTPUT_FOLDER [radicale | xandikos]}
kind=${3:-radicale}
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$here/lib.sh"

[[ -x $varen ]] || { echo "FAIL: $varen is not an executable program" >&2; exit 1; }
e2e_init "$out"
e2e_require_tools "$kind" vdirsyncer khal khard iconv
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
export LANG=C.UTF-8 HOME=$E2E_WORK/home XDG_CONFIG_HOME=$E2E_WORK/home/.config TZ=UTC
mkdir -p "$XDG_CONFIG_HOME/vdirsyncer" "$XDG_CONFIG_HOME/khal" "$XDG_CONFIG_HOME/khard"

e2e_start_dav_server "$kind"
root=$E2E_WORK/laptop phone=$E2E_WORK/phone
e2e_spanish_root "$root"

# run ARGUMENTS...: the organiser's request, the password on standard input; status in status.
run()
{
    status=0
    printf 's3creta\n' | VAREN_ROOT=$root "$varen" "$@" >"$E2E_WORK/out.txt" 2>"$E2E_WORK/err.txt" || status=$?
}
told() { cat "$E2E_WORK/out.txt" "$E2E_WORK/err.txt"; }
# Day notes as all-day events, which a phone's calendar shows.
run --sync-account "$E2E_DAV_URL" ana --notes-as-events
((status == 0)) || e2e_fail "the account was not stored ($status): $(told)"
calendar=$(grep -o '"SyncCalendario"="[^"]*"' "$root/registry/HKCU.reg" | cut -d'"' -f4)
book=$(grep -o '"SyncLibreta"="[^"]*"' "$root/registry/HKCU.reg" | cut -d'"' -f4)
[[ -n $calendar && -n $book ]] || e2e_fail "no collections were stored: $(cat "$root/registry/HKCU.reg")"

# The phone: two vdirs that vdirsyncer keeps on the organiser's calendar and address book.
mkdir -p "$phone/calendar" "$phone/contacts"
cat >"$XDG_CONFIG_HOME/vdirsyncer/config" <<EOF
[general]
status_path = "$E2E_WORK/vdirsyncer-status/"

[pair calendar]
a = "phone_calendar"
b = "server_calendar"
collections = null
conflict_resolution = "b wins"

[storage phone_calendar]
type = "filesystem"
path = "$phone/calendar/"
fileext = ".ics"

[storage server_calendar]
type = "caldav"
url = "${E2E_DAV_URL%/}$calendar"
username = "ana"
password = "s3creta"

[pair contacts]
a = "phone_contacts"
b = "server_contacts"
collections = null
conflict_resolution = "b wins"

[storage phone_contacts]
type = "filesystem"
path = "$phone/contacts/"
fileext = ".vcf"

[storage server_contacts]
type = "carddav"
url = "${E2E_DAV_URL%/}$book"
username = "ana"
password = "s3creta"
EOF
cat >"$XDG_CONFIG_HOME/khal/config" <<EOF
[calendars]
[[phone]]
path = $phone/calendar/
type = calendar
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
default_timezone = UTC
local_timezone = UTC
EOF
cat >"$XDG_CONFIG_HOME/khard/khard.conf" <<EOF
[addressbooks]
[[phone]]
path = $phone/contacts/
[general]
default_action = list
editor = /bin/false
merge_editor = /bin/false
EOF
phone_sync()
{
    vdirsyncer sync >"$E2E_WORK/vdirsyncer.txt" 2>&1 || e2e_fail "vdirsyncer could not sync: $(cat "$E2E_WORK/vdirsyncer.txt")"
}
vdirsyncer discover </dev/null >"$E2E_WORK/vdirsyncer.txt" 2>&1 || e2e_fail "vdirsyncer could not start: $(cat "$E2E_WORK/vdirsyncer.txt")"

# What the phone holds, a day next year (deletions travel only for days still to come).
card=$'BEGIN:VCARD\r\nVERSION:3.0\r\nUID:phone-9@example.org\r\nN:Ruiz;Marta;Isabel;;\r\nFN:Marta Ruiz\r\nNICKNAME:Martita\r\nORG:Acme;Ventas\r\nTEL;TYPE=CELL:600 999 888\r\nTEL;TYPE=WORK,VOICE:91 111 22 33\r\nEMAIL;TYPE=INTERNET,HOME:marta@casa.es\r\nEMAIL;TYPE=INTERNET,WORK:marta@acme.es\r\nEMAIL;TYPE=INTERNET:m3@otro.es\r\nBDAY:19800412\r\nEND:VCARD\r\n'
day=$(( $(date +%Y) + 1 ))0316
event=$'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\nUID:phone-3@example.org\r\nDTSTAMP:20261213T090000Z\r\nDTSTART:'$day$'T090000\r\nDTEND:'$day$'T103000\r\nSUMMARY:Dentista\r\nLOCATION:Clinica Sol\r\nATTENDEE;CN=Eva:mailto:eva@example.org\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Dentista\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n'
printf 'Revisar el coche\r\nCambiar el aceite' >"$root/dorvanel/dorvnota/$day.dat"
printf '%s' "$card" >"$phone/contacts/phone-9.vcf"
printf '%s' "$event" >"$phone/calendar/phone-3.ics"
phone_sync

run --sync
((status == 0)) || e2e_fail "the first sync ended with $status: $(told)"
page=$root/dorvanel/dorvfono/itemM.dat agenda=$root/dorvanel/dorvagen/$day.dat
grep -q "600 999 888" "$page" || e2e_fail "the phone's contact did not come in: $(told)"
grep -q "\[06\]Dentista @ Clinica Sol (hasta las 10:30)\[07\]" "$agenda" \
    || e2e_fail "the phone's event is not in its slot with its end: $(cat "$agenda"; told)"

# Edited here, through the files the notebook and the agenda write.
sed -i 's/600 999 888/611 222 333/' "$page"
sed -i 's/\[06\]Dentista @/[06]Dentista con Eva @/' "$agenda"
run --sync
((status == 0)) || e2e_fail "the sync of the edits ended with $status: $(told)"
grep -q "Calendario: enviados 1," "$E2E_WORK/out.txt" || e2e_fail "the event's edit was not sent once: $(told)"
grep -q "Contactos: enviados 1," "$E2E_WORK/out.txt" || e2e_fail "the contact's edit was not sent once: $(told)"
phone_sync

# The phone reads one card and one event, with only the edited field changed.
cards=("$phone"/contacts/*.vcf) events=("$phone"/calendar/phone-*.ics)
((${#cards[@]} == 1)) || e2e_fail "the phone has ${#cards[@]} cards: ${cards[*]}"
((${#events[@]} == 1)) || e2e_fail "the phone has ${#events[@]} of its events: ${events[*]}"
(($(grep -l "Dentista" "$phone"/calendar/*.ics | wc -l) == 1)) || e2e_fail "the edited event was sent as a copy: $(ls "$phone/calendar")"
unfolded() { sed -e ':a' -e 'N' -e '$!ba' -e 's/\r\?\n[ \t]//g' "$1" | tr -d '\r'; }
now_card=$(unfolded "${cards[0]}")
while IFS= read -r line; do
    [[ -z $line || $line == TEL\;TYPE=CELL* ]] && continue
    grep -qxF "$line" <<<"$now_card" || e2e_fail "the card lost \"$line\": $now_card"
done < <(tr -d '\r' <<<"$card")
grep -qxF "TEL;TYPE=CELL:611 222 333" <<<"$now_card" || e2e_fail "the card lacks the edited number: $now_card"
now_event=$(unfolded "${events[0]}")
while IFS= read -r line; do
    [[ -z $line || $line == SUMMARY* || $line == DTSTAMP* || $line == PRODID* ]] && continue
    grep -qxF "$line" <<<"$now_event" || e2e_fail "the event lost \"$line\": $now_event"
done < <(tr -d '\r' <<<"$event")
grep -qxF "SUMMARY:Dentista con Eva" <<<"$now_event" || e2e_fail "the event lacks the edited title: $now_event"
shown=$(khard show --format yaml Marta 2>&1) || e2e_fail "khard could not show the contact: $shown"
for word in "Acme" "Martita" "611 222 333" "91 111 22 33" "m3@otro.es" "1980-04-12"; do
    grep -qF "$word" <<<"$shown" || e2e_fail "khard does not show $word: $shown"
done
listed=$(khal list "${day:0:4}-${day:4:2}-${day:6:2}" 1d 2>&1) || e2e_fail "khal could not list the day: $listed"
(($(grep -c "09:00-10:30 Dentista con Eva" <<<"$listed") == 1)) || e2e_fail "khal does not show the event once, 09:00-10:30: $listed"
grep -q "Revisar el coche" <<<"$listed" || e2e_fail "khal does not show the day's note: $listed"

# A phone's event at an hour the user already filled is kept apart; deleted on the phone, it takes
# away only its own text.
sed -i 's/\[07\]/[07]Informe/' "$agenda"
printf '%s' "${event//phone-3/phone-4}" | sed -e 's/SUMMARY:Dentista/SUMMARY:Llamar a Leo/' -e 's/T090000/T093000/' \
    -e "s/T103000/T100000/" >"$phone/calendar/phone-4.ics"
phone_sync
run --sync
((status == 0)) || e2e_fail "the sync of an event at a filled hour ended with $status: $(told)"
grep -q "\[07\]Informe\[08\]09:30 Llamar a Leo @ Clinica Sol\[09\]" "$agenda" \
    || e2e_fail "the event at a filled hour was not kept apart: $(cat "$agenda"; told)"
phone_sync
listed=$(khal list "${day:0:4}-${day:4:2}-${day:6:2}" 1d 2>&1)
(($(grep -c "Llamar a Leo" <<<"$listed") == 1)) || e2e_fail "the phone shows the event at a filled hour more than once: $listed"
rm "$phone/calendar/phone-4.ics"
phone_sync
run --sync
((status == 0)) || e2e_fail "the sync of the phone's deletion ended with $status: $(told)"
grep -q "\[07\]Informe\[08\]\[09\]" "$agenda" || e2e_fail "the phone's deletion did not take away only its text: $(cat "$agenda")"

# A write the server refuses (a proxy of the test's own answers 500): the sync ends with 4, "done
# in part", and names the item as the user knows it; nothing here is lost.
e2e_spawn proxy /usr/bin/python3 "$here/refusing_proxy.py" "$E2E_DAV_URL" "$E2E_WORK/proxy.port"
proxy_ready() { [[ -s $E2E_WORK/proxy.port ]]; }
e2e_wait 10 proxy_ready || e2e_fail "the refusing proxy did not start: $(cat "$E2E_WORK/proxy.log")"
sed -i "s|\"SyncServidor\"=\"[^\"]*\"|\"SyncServidor\"=\"http://127.0.0.1:$(cat "$E2E_WORK/proxy.port")/\"|" "$root/registry/HKCU.reg"
sed -i 's/\[10\]/[10]Llamar al banco/' "$agenda"
run --sync
((status == 4)) || e2e_fail "a sync with a refused write ended with $status: $(told)"
grep -q "^${day:6:2}/${day:4:2}/${day:0:4} a las 11:00 no se pudo enviar: .*500" "$E2E_WORK/out.txt" \
    || e2e_fail "the refused item was not named: $(told)"
grep -q "Se sincronizó en parte: 1 elementos" "$E2E_WORK/err.txt" || e2e_fail "the sync in part was not told: $(told)"
grep -q "\[10\]Llamar al banco" "$agenda" || e2e_fail "the refused slot was lost here"
sed -i "s|\"SyncServidor\"=\"[^\"]*\"|\"SyncServidor\"=\"$E2E_DAV_URL\"|" "$root/registry/HKCU.reg"

# Deleted here, through the agenda: it goes from the phone too, with nothing else.
sed -i 's/\[06\]Dentista con Eva @ Clinica Sol (hasta las 10:30)\[07\]/[06][07]/' "$agenda"
run --sync
((status == 0)) || e2e_fail "the sync of a deletion ended with $status: $(told)"
grep -q "borrados en el servidor 1," "$E2E_WORK/out.txt" || e2e_fail "the deletion was not sent: $(told)"
phone_sync
[[ ! -e $phone/calendar/phone-3.ics ]] || e2e_fail "the event deleted here is still on the phone"
listed=$(khal list "${day:0:4}-${day:4:2}-${day:6:2}" 1d 2>&1)
grep -q "Dentista" <<<"$listed" && e2e_fail "khal still shows the deleted event: $listed"
grep -q "Informe" <<<"$listed" || e2e_fail "the user's own slot is not on the phone: $listed"
grep -q "Llamar al banco" <<<"$listed" || e2e_fail "the refused slot did not go up at the next sync: $listed"
echo "PASS: a phone's contact and event pass through the organiser on $kind changed only by the user's edits"
