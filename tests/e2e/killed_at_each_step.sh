#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The operations that change many files, cut at each of their file-system steps (a rename, a
# removal, a folder made or removed) with SIGKILL, then looked at as the next start finds them:
#   - a restore of a snapshot: the next start shows either the data as it was or the snapshot's
#     data, whole, and says which;
#   - --import-ical and --import-vcard: run again after the cut, they leave each item once, the
#     same files as one import that was never cut.
#
# Usage: killed_at_each_step.sh VAREN RESTOREDRIVER KILLATSTEP.so
set -euo pipefail
# The roots here store no language the program reads, so its messages follow the desktop's: Spanish.
export LANG=es_ES.UTF-8
unset LC_ALL LC_MESSAGES
varen=${1:?usage: killed_at_each_step.sh VAREN RESTOREDRIVER KILLATSTEP.so}
driver=${2:?}
shim=${3:?}
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin_without_display
work=$E2E_WORK
killed=137 # 128 + SIGKILL

# What a start shows of a root: every folder and file of the data and the settings, with its bytes.
# Leftovers of a write cut before its rename (*.varen-tmp) are the window's start to clear, and
# are left out here.
contents() {
  (cd "$1" && {
    find dorvanel registry -name '*.varen-tmp' -prune -o -type d -printf '%p/\n'
    # One sha256sum for all files: a process per file made this the slowest part of the test.
    find dorvanel registry -name '*.varen-tmp' -prune -o ! -type d -exec sha256sum -- {} + |
      sed -E 's/^(.{16}).{48} [ *](.*)$/\2 \1/'
  } 2>/dev/null | LC_ALL=C sort)
}

# Runs a program cut just before its N-th step; prints "killed" or "finished", fails otherwise.
cut_at() { # cut_at N PROGRAM ARGS...
  local n=$1 status=0
  shift
  LD_PRELOAD=$shim VAREN_KILL_AT_STEP=$n "$@" >"$work/cut.out" 2>&1 || status=$?
  case $status in
    "$killed") echo killed ;;
    0) echo finished ;;
    *) e2e_fail "step $n: $* ended with status $status: $(cat "$work/cut.out")" ;;
  esac
}

# --- A restore ---------------------------------------------------------------------------------
# The snapshot's data: notes, an agenda, a contact, an anniversary, settings.
export VAREN_ROOT=$work/template
data=$VAREN_ROOT/dorvanel
mkdir -p "$data"/dorvnota "$data"/dorvagen "$data"/dorvfono "$data"/dorvcita "$data"/dorvalar "$data"/dorvtask \
  "$VAREN_ROOT/registry"
printf 'Nota del lunes\r\ncon dos l\xedneas' >"$data/dorvnota/20261207.dat"
printf 'Nota del martes' >"$data/dorvnota/20261208.dat"
printf '[00][01][02]Dentista[03]' >"$data/dorvagen/20261207.dat"
printf '[ANA]\r\na=555b=c=d=e=f=g=h=i=j=k=l=m=n=' >"$data/dorvfono/itemA.dat"
printf 'Cumple de Eva' >"$data/dorvcita/0517.dat"
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Varen]\r\n"Idioma"="Spanish"\r\n' >"$VAREN_ROOT/registry/HKCU.reg"
"$varen" --backup >"$work/backup.out" 2>&1 || e2e_fail "--backup: $(cat "$work/backup.out")"
snapshot=$(basename "$(cat "$work/backup.out")")
restored=$(contents "$VAREN_ROOT")
# The data the user has now, which the restore replaces: a note changed, one added, one gone.
printf 'Nota cambiada' >"$data/dorvnota/20261207.dat"
printf 'Nota nueva' >"$data/dorvnota/20261214.dat"
rm "$data/dorvcita/0517.dat"
printf '[BEA]\r\na=777b=c=d=e=f=g=h=i=j=k=l=m=n=' >"$data/dorvfono/itemB.dat"
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Varen]\r\n"Idioma"="English"\r\n' >"$VAREN_ROOT/registry/HKCU.reg"
before=$(contents "$VAREN_ROOT")
[[ $restored != "$before" ]] || e2e_fail "the fixture's two states are the same"

told=0 # steps after which the next start said what it did
for ((n = 1; ; n++)); do
  export VAREN_ROOT=$work/root
  rm -rf "$VAREN_ROOT"
  cp -a "$work/template" "$VAREN_ROOT"
  outcome=$(cut_at "$n" "$driver" "$VAREN_ROOT" "$snapshot")
  # The next start, before anything reads the data, finishes or undoes what was under way.
  "$varen" --backup >/dev/null 2>"$work/start.err" || e2e_fail "the start after step $n failed: $(cat "$work/start.err")"
  said=$(cat "$work/start.err")
  now=$(contents "$VAREN_ROOT")
  if [[ $outcome == finished ]]; then
    [[ $now == "$restored" ]] || e2e_fail "the restore finished but the data is not the snapshot's"
    [[ -z $said ]] || e2e_fail "the start after a finished restore said: $said"
    break
  fi
  if [[ $now == "$restored" ]]; then
    [[ $said == *"se ha terminado"* ]] || e2e_fail "cut at step $n, finished at the start without a word: $said"
  elif [[ $now == "$before" ]]; then
    # Nothing to say only while the restore had not begun to change anything: a start that said
    # nothing after one that spoke would have hidden a restore under way.
    if [[ -z $said ]]; then
      ((told == 0)) || e2e_fail "cut at step $n, the start said nothing of the restore under way"
    else
      [[ $said == *"se ha deshecho"* || $said == *"antes de cambiar nada"* ]] || e2e_fail "cut at step $n: $said"
    fi
  else
    diff <(echo "$before") <(echo "$now") >&2 || true
    e2e_fail "cut at step $n, the start shows neither the data before the restore nor the snapshot's (above: the difference from before)"
  fi
  [[ -n $said ]] && told=$((told + 1))
  leftovers=$(cd "$VAREN_ROOT/backups" && ls -A | grep -v '^snapshot-.*\.tar\.gz' || true)
  [[ -z $leftovers ]] || e2e_fail "cut at step $n, the start left in backups/: $leftovers"
  "$varen" --backup >/dev/null 2>"$work/start.err" || e2e_fail "the second start after step $n failed"
  [[ ! -s $work/start.err ]] || e2e_fail "cut at step $n, a second start found more to do: $(cat "$work/start.err")"
done
((told > 0)) || e2e_fail "no cut ever needed the start to finish or undo the restore"
echo "restore: cut at each of its $((n - 1)) steps; the start said what it did after $told of them"

# --- The imports ---------------------------------------------------------------------------------
cat >"$work/calendar.ics" <<'ICS'
BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Test//Cuts//ES
BEGIN:VEVENT
UID:1
DTSTART:20261207T090000
DTEND:20261207T093000
SUMMARY:Reunión
END:VEVENT
BEGIN:VEVENT
UID:2
DTSTART:20261207T101500
SUMMARY:Café
END:VEVENT
BEGIN:VEVENT
UID:3
DTSTART:20261209T120000
SUMMARY:Comida
END:VEVENT
BEGIN:VEVENT
UID:4
DTSTART;VALUE=DATE:20261220
DTEND;VALUE=DATE:20261223
SUMMARY:Vacaciones
END:VEVENT
BEGIN:VEVENT
UID:5
DTSTART;VALUE=DATE:19800612
RRULE:FREQ=YEARLY
SUMMARY:Cumple de Luis
END:VEVENT
BEGIN:VEVENT
UID:6
DTSTART;VALUE=DATE:19900517
RRULE:FREQ=YEARLY
SUMMARY:Santo de Eva
END:VEVENT
END:VCALENDAR
ICS
cat >"$work/contacts.vcf" <<'VCF'
BEGIN:VCARD
VERSION:3.0
FN:Ana Pérez
TEL:555 1
END:VCARD
BEGIN:VCARD
VERSION:3.0
FN:Alberto Ruiz
EMAIL:alberto@example.org
END:VCARD
BEGIN:VCARD
VERSION:3.0
FN:Carmen Gil
TEL:555 3
END:VCARD
BEGIN:VCARD
VERSION:3.0
FN:Daniel Sanz
TEL:555 4
END:VCARD
VCF

for kind in ical vcard; do
  file=$work/calendar.ics
  [[ $kind == vcard ]] && file=$work/contacts.vcf
  # What one import that was never cut leaves.
  export VAREN_ROOT=$work/root
  rm -rf "$VAREN_ROOT"
  cp -a "$work/template" "$VAREN_ROOT"
  "$varen" --import-$kind "$file" >"$work/import.out" 2>&1 || e2e_fail "--import-$kind: $(cat "$work/import.out")"
  once=$(contents "$VAREN_ROOT")
  for ((n = 1; ; n++)); do
    rm -rf "$VAREN_ROOT"
    cp -a "$work/template" "$VAREN_ROOT"
    outcome=$(cut_at "$n" "$varen" --import-$kind "$file")
    [[ $outcome == finished ]] && break
    "$varen" --import-$kind "$file" >"$work/import.out" 2>&1 ||
      e2e_fail "--import-$kind run again after a cut at step $n: $(cat "$work/import.out")"
    now=$(contents "$VAREN_ROOT")
    if [[ $now != "$once" ]]; then
      diff <(echo "$once") <(echo "$now") >&2 || true
      e2e_fail "--import-$kind cut at step $n and run again differs from one import (above)"
    fi
  done
  [[ $(contents "$VAREN_ROOT") == "$once" ]] || e2e_fail "--import-$kind with nothing cut differs from one import"
  echo "--import-$kind: cut at each of its $((n - 1)) steps, run again gives one import's files"
done
echo PASS
