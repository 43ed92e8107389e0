#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop secret store that keeps the organiser waiting, on the session bus of a test.

It speaks only the part of the Secret Service that libsecret 0.20 uses to read a password
(GetAll of the service's properties, OpenSession "plain", SearchItems, Unlock, a prompt) and to
store one (CreateItem on the alias "default", which is not there, then CreateCollection and a
prompt), and misbehaves in one of two ways:

  prompt  the keyring holding the password is locked (a read), or there is no keyring yet (a
          store): the desktop asks the person, who answers Cancel only when the test sends
          SIGUSR1. From then on every new question is cancelled at once, as by a person who
          already said no.
  silent  a read's search is never answered; the test then kills this process while the call is
          pending, and the bus tells the caller that no answer will come.

Each call is logged on standard output, one line, so that the test can wait for the one it needs;
the secret itself is never logged. Usage: slow_secret_service.py prompt | silent
"""

import signal
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

SECRET = "org.freedesktop.Secret"
ROOT = "/org/freedesktop/secrets"
LOCKED_ITEM = ROOT + "/collection/login/1"


def log(*words):
    print(*words, flush=True)


class NotSupported(dbus.DBusException):
    _dbus_error_name = "org.freedesktop.DBus.Error.NotSupported"


class Prompt(dbus.service.Object):
    """A question to the person; Completed, dismissed, comes once the test cancels it."""

    def __init__(self, bus, path, store, nothing):
        super().__init__(bus, path)
        self.store = store
        self.nothing = nothing  # the result of a cancelled prompt, of the type its caller expects
        self.shown = False

    @dbus.service.method(SECRET + ".Prompt", in_signature="s", out_signature="")
    def Prompt(self, window):
        log("Prompt", self.__dbus_object_path__)
        self.shown = True
        if self.store.cancelling:
            GLib.idle_add(self.cancel)

    @dbus.service.signal(SECRET + ".Prompt", signature="bv")
    def Completed(self, dismissed, result):
        pass

    def cancel(self):
        self.Completed(True, self.nothing)
        self.connection.flush()  # on its way before the log says so
        log("Cancelled", self.__dbus_object_path__)
        return False


class Service(dbus.service.Object):
    def __init__(self, bus, mode):
        super().__init__(bus, ROOT)
        self.bus = bus
        self.mode = mode
        self.cancelling = False
        self.prompts = []
        self.sessions = 0
        self.held = []  # the answers never given (silent)

    def hold(self, call, answer):
        self.held.append(answer)
        log("Held", call)

    def prompt(self, nothing):
        path = "%s/prompt/%d" % (ROOT, len(self.prompts) + 1)
        self.prompts.append(Prompt(self.bus, path, self, nothing))
        return path

    def cancel_prompts(self):
        self.cancelling = True
        for prompt in self.prompts:
            if prompt.shown:
                prompt.cancel()
        return True  # keep the signal's handler

    @dbus.service.method("org.freedesktop.DBus.Properties", in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        log("GetAll", interface)
        return {"Collections": dbus.Array([], signature="o")}

    @dbus.service.method(SECRET + ".Service", in_signature="sv", out_signature="vo")
    def OpenSession(self, algorithm, given):
        log("OpenSession", algorithm)
        if algorithm != "plain":
            raise NotSupported("only plain")
        self.sessions += 1
        return dbus.String("", variant_level=1), "%s/session/%d" % (ROOT, self.sessions)

    @dbus.service.method(
        SECRET + ".Service", in_signature="a{ss}", out_signature="aoao", async_callbacks=("answer", "fail")
    )
    def SearchItems(self, attributes, answer, fail):
        log("SearchItems")
        if self.mode == "silent":
            self.hold("SearchItems", answer)
        else:
            answer(dbus.Array([], signature="o"), dbus.Array([LOCKED_ITEM], signature="o"))

    @dbus.service.method(SECRET + ".Service", in_signature="ao", out_signature="aoo")
    def Unlock(self, paths):
        log("Unlock")
        return dbus.Array([], signature="o"), self.prompt(dbus.Array([], signature="o", variant_level=1))

    @dbus.service.method(SECRET + ".Service", in_signature="a{sv}s", out_signature="oo")
    def CreateCollection(self, properties, alias):
        log("CreateCollection", alias)
        return "/", self.prompt(dbus.ObjectPath("/", variant_level=1))


def main():
    mode = sys.argv[1] if len(sys.argv) > 1 else ""
    if mode not in ("prompt", "silent"):
        sys.exit("usage: slow_secret_service.py prompt | silent")
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    service = Service(bus, mode)
    loop = GLib.MainLoop()
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, service.cancel_prompts)
    name = dbus.service.BusName("org.freedesktop.secrets", bus, do_not_queue=True)
    log("Ready", name.get_name())
    loop.run()


if __name__ == "__main__":
    main()
