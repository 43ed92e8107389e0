#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a command (a key pressed in the program) and prints, one a line as ROLE|NAME, each object
of the program that a screen reader is told has taken the focus meanwhile.

Usage: atspi_focus.py APPLICATION_NAME SECONDS COMMAND [ARGUMENT...]
"""
import subprocess
import sys

import pyatspi
from gi.repository import GLib


def main():
    wanted, seconds, command = sys.argv[1], float(sys.argv[2]), sys.argv[3:]
    focused = []

    def on_focus(event):
        try:
            if event.detail1 == 1 and event.host_application.name == wanted:
                focused.append(f"{event.source.getRoleName()}|{event.source.name or ''}")
        except Exception:  # an object that went away while it was read
            pass

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

    def run_command():
        subprocess.run(command, check=True)
        GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop())
        return False

    # Once the listener is registered with the bus.
    GLib.timeout_add(500, run_command)
    pyatspi.Registry.start()
    print("\n".join(focused))
    return 0


if __name__ == "__main__":
    sys.exit(main())
