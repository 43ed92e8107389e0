#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes tests/README.md: for each source of the product, the test files that include its header
(the tests written for it), and the end-to-end scripts with what each one covers.

Usage: scripts/testmap.py SOURCE_FOLDER            rewrites tests/README.md
       scripts/testmap.py SOURCE_FOLDER --check    fails when tests/README.md is not current
"""
import pathlib
import re
import sys

PRODUCT_FOLDERS = ["app", "calendar", "contacts", "core", "desktop", "exchange", "i18n", "notetools", "platform",
                   "reminders", "shell", "sync", "uninstall", "utilities"]
INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)

HEADER = """# Where the tests are

Written by `scripts/testmap.py` (run it after adding a test or a source; a test fails while this
file is not current). Tests are named after what they check: `test_*.cpp` are logic tests
(GoogleTest, no display), `tst_*.cpp` window tests (QtTest, offscreen), `e2e/*.sh` end-to-end
tests of the real programs under a virtual display. Shared fixtures are in `support/`.

## By source

Each source of the product with the test files that include its header. A source without one is
tested through the sources that use it (its callers' tests list them).

| Source | Tests |
|---|---|
"""


def first_comment(path):
    """The script's opening paragraph, after its licence line, joined into one line."""
    words = []
    for line in path.read_text(encoding="utf-8").splitlines()[1:]:
        if not line.startswith("# ") or "SPDX" in line:
            if words or "SPDX" not in line:
                break
            continue
        if line.startswith("# Usage"):
            break
        words.append(line[2:].strip())
    return " ".join(words).replace("|", "\\|")


def build(root):
    tests = sorted(p for p in (root / "tests").rglob("*.cpp") if "support" not in p.parts)
    included_by = {}
    for test in tests:
        for header in INCLUDE.findall(test.read_text(encoding="utf-8")):
            included_by.setdefault(header, []).append(test.relative_to(root / "tests").as_posix())
    rows = []
    for folder in PRODUCT_FOLDERS:
        for source in sorted((root / folder).glob("*.cpp")):
            header = source.with_suffix(".h").relative_to(root).as_posix()
            found = sorted(set(included_by.get(header, [])))
            rows.append(f"| `{source.relative_to(root).as_posix()}` | {', '.join(f'`{t}`' for t in found)} |")
    scripts = sorted((root / "tests" / "e2e").glob("*.sh"))
    lines = [HEADER.rstrip("\n")] + rows
    lines += ["", "## End to end", "", "| Script | What it covers |", "|---|---|"]
    for script in scripts:
        if script.name == "lib.sh":
            continue
        lines.append(f"| `e2e/{script.name}` | {first_comment(script)} |")
    return "\n".join(lines) + "\n"


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    target = root / "tests" / "README.md"
    text = build(root)
    if len(sys.argv) > 2 and sys.argv[2] == "--check":
        if not target.exists() or target.read_text(encoding="utf-8") != text:
            print("FAIL: tests/README.md is not current: run scripts/testmap.py .", file=sys.stderr)
            return 1
        return 0
    target.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
