#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what a screen reader finds of a program through the AT-SPI bus: every object on screen,
one a line, indented by depth, as ROLE|NAME|DESCRIPTION. Hidden objects (closed menus) are left
out with what they hold.

Usage: atspi_dump.py APPLICATION_NAME
"""
import sys

import pyatspi


def walk(node, depth, lines):
    try:
        if not node.getState().contains(pyatspi.STATE_SHOWING):
            return
        lines.append(f"{'  ' * depth}{node.getRoleName()}|{node.name or ''}|{node.description or ''}")
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:  # an object that went away while it was read
        return
    for child in children:
        if child is not None:
            walk(child, depth + 1, lines)


def main():
    wanted = sys.argv[1]
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is not None and application.name == wanted:
            lines = []
            walk(application, 0, lines)
            print("\n".join(lines))
            return 0
    names = [a.name for a in desktop if a is not None]
    print(f"no application named {wanted} on the bus (there are: {names})", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
