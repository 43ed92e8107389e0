#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence's SPDX line at the head of every source of the project: the first line of a C++ or
# CMake file, the line after the shebang of a shell script. `check` names each source without it
# and fails (tests/format_check.sh runs it); `add` puts it into each source that lacks it.
#
# Usage: spdx.sh check|add SOURCE_FOLDER
set -euo pipefail

mode=${1:?usage: spdx.sh check|add SOURCE_FOLDER}
root=${2:?usage: spdx.sh check|add SOURCE_FOLDER}
[[ $mode == check || $mode == add ]] || { echo "usage: spdx.sh check|add SOURCE_FOLDER" >&2; exit 2; }
cd "$root"
licence='SPDX-License-Identifier: GPL-3.0-or-later'

# The sources, each with the kind that says which line it must carry: "cpp" and "cmake" the first,
# "shell" (a file that starts with #!) the second. Build folders (build, build-asan, ...) and the
# repository's own folder are left out.
sources() {
    local file first
    find . -mindepth 1 \( -path './build*' -o -path './.git' \) -prune -o -type f -print | sed 's|^\./||' | sort |
        while IFS= read -r file; do
            case $file in
            *.cpp | *.h) echo "cpp $file" ;;
            CMakeLists.txt | */CMakeLists.txt | *.cmake) echo "cmake $file" ;;
            *)
                first=""
                IFS= read -r -n 2 first <"$file" || true
                [[ $first == '#!' ]] && echo "shell $file"
                ;;
            esac
        done
    return 0
}

# The whole list first: sed -i writes a temporary file beside each file it changes.
mapfile -t listed < <(sources)
missing=0
count=0
for entry in "${listed[@]}"; do
    kind=${entry%% *}
    file=${entry#* }
    count=$((count + 1))
    case $kind in
    cpp) wanted="// $licence" line=1 ;;
    cmake | shell) wanted="# $licence" line=1 ;;
    esac
    [[ $kind == shell ]] && line=2
    { IFS= read -r first || true; IFS= read -r second || true; } <"$file"
    [[ $line == 1 && $first == "$wanted" || $line == 2 && $second == "$wanted" ]] && continue
    if [[ $mode == check ]]; then
        echo "FAIL: $file lacks \"$wanted\" as its line $line (scripts/spdx.sh add . puts it there)" >&2
        missing=$((missing + 1))
    elif ((line == 1)); then
        sed -i "1i $wanted" "$file"
    else
        sed -i "1a $wanted" "$file"
    fi
done
((count > 0)) || { echo "FAIL: no source found under $root" >&2; exit 1; }
((missing == 0)) || { echo "FAIL: $missing of the $count sources lack their SPDX line" >&2; exit 1; }
[[ $mode == check ]] && echo "PASS: the $count sources carry their SPDX line"
exit 0
