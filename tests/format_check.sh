#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ source of the project is laid out as its .clang-format says; clang-format names each
# line that is not. Lay out a file with: clang-format -i FILE (hand-aligned tables sit between
# "// clang-format off" and "// clang-format on"). Every source also carries the licence's SPDX line
# (scripts/spdx.sh check; scripts/spdx.sh add . puts it into the sources that lack it).
#
# Usage: format_check.sh SOURCE_FOLDER
set -euo pipefail

root=${1:?usage: format_check.sh SOURCE_FOLDER}
cd "$root"
bash scripts/spdx.sh check .
command -v clang-format >/dev/null || { echo "FAIL: clang-format is missing (make deps installs it)" >&2; exit 1; }
folders=(app bench calendar contacts core exchange fuzz i18n notetools platform reminders shell tests uninstall utilities)
mapfile -d '' files < <(find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
((${#files[@]} > 0)) || { echo "FAIL: no C++ source found under $root" >&2; exit 1; }
clang-format --dry-run -Werror "${files[@]}"
echo "PASS: the ${#files[@]} C++ sources are laid out as .clang-format says"
