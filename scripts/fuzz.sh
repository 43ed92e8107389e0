#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each fuzz target of a libFuzzer build (`make fuzz`) for a set time, one after another, on a
# copy of its corpus: what it finds new stays in the copy, and is merged into fuzz/corpus/<name>/
# only when asked. Inputs that crash are kept in <build>/fuzz-findings/.
#   scripts/fuzz.sh BUILD_DIR SECONDS MERGE(0|1) [TARGET...]
set -euo pipefail
build=${1:?build folder}
seconds=${2:-60}
merge=${3:-0}
shift 3 || shift $#
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work="$build/fuzz-work"
findings="$build/fuzz-findings"
mkdir -p "$work" "$findings"

targets=("$@")
if ((${#targets[@]} == 0)); then
  for corpus in "$source_dir"/fuzz/corpus/*/; do
    targets+=("$(basename "$corpus")")
  done
fi

status=0
summary=()
for name in "${targets[@]}"; do
  program="$build/fuzz/fuzz_$name"
  corpus="$source_dir/fuzz/corpus/$name"
  copy="$work/$name"
  [[ -x "$program" ]] || { echo "no fuzz target $program" >&2; exit 2; }
  mkdir -p "$copy"
  cp -n "$corpus"/* "$copy"/ 2>/dev/null || true
  log="$work/$name.log"
  echo "== fuzz_$name for ${seconds}s (log: $log)"
  started=$SECONDS
  if LSAN_OPTIONS="suppressions=$source_dir/fuzz/sanitizer-leaks.supp:print_suppressions=0" QT_QPA_PLATFORM=offscreen "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/$name-" "$copy" >"$log" 2>&1; then
    outcome="no finding"
  else
    outcome="FINDING (see $log and $findings)"
    status=1
  fi
  took=$((SECONDS - started))
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo "?")
  summary+=("fuzz_$name: ${took}s, ${runs} runs, $outcome")
  if [[ "$merge" == 1 ]]; then
    QT_QPA_PLATFORM=offscreen "$program" -merge=1 -max_len=20000 "$corpus" "$copy" >>"$log" 2>&1 || status=1
  fi
done
printf '%s\n' "${summary[@]}"
exit $status
