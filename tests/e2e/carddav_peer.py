#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A second CardDAV client, not the organiser's, written out with the WebDAV requests themselves
(Python's standard library): reads the cards the organiser wrote and writes cards it must read.

Usage:
  carddav_peer.py URL USER ADDRESSBOOK_PATH list
      prints one line per card: its UID, a tab, its FN, a tab, its TEL values joined by " | "
  carddav_peer.py URL USER ADDRESSBOOK_PATH add UID NAME TELEPHONE
  carddav_peer.py URL USER ADDRESSBOOK_PATH edit UID NOTE      (adds or replaces the card's NOTE)
  carddav_peer.py URL USER ADDRESSBOOK_PATH delete UID
The password is read from standard input, as the organiser reads it.
"""
import base64
import re
import sys
import urllib.parse
import urllib.request
import xml.etree.ElementTree as ET

DAV = "{DAV:}"


class Book:
    def __init__(self, url, user, password, path):
        self.base = url.rstrip("/")
        self.path = path
        self.auth = "Basic " + base64.b64encode(f"{user}:{password}".encode()).decode()

    def request(self, method, href, body=None, headers=None):
        req = urllib.request.Request(self.base + href, data=body, method=method)
        req.add_header("Authorization", self.auth)
        for name, value in (headers or {}).items():
            req.add_header(name, value)
        with urllib.request.urlopen(req) as reply:
            return reply.read(), reply.headers

    def cards(self):
        """Each card of the address book: href -> its text."""
        body, _ = self.request("PROPFIND", self.path,
                               b'<?xml version="1.0"?><propfind xmlns="DAV:"><prop><getetag/></prop></propfind>',
                               {"Depth": "1", "Content-Type": "application/xml"})
        hrefs = [urllib.parse.unquote(r.findtext(DAV + "href")) for r in ET.fromstring(body).iter(DAV + "response")]
        found = {}
        for href in hrefs:
            if href.rstrip("/") == self.path.rstrip("/"):
                continue
            text, _ = self.request("GET", urllib.parse.quote(href))
            found[href] = text.decode("utf-8")
        return found

    def by_uid(self, uid):
        for href, text in self.cards().items():
            if re.search(rf"^UID:{re.escape(uid)}\r?$", text, re.M):
                return href, text
        sys.exit(f"no card {uid}")


def field(text, name):
    unfolded = re.sub(r"\r?\n[ \t]", "", text)
    return [m.group(1).strip() for m in re.finditer(rf"^{name}(?:;[^:]*)?:(.*)$", unfolded, re.M)]


def main():
    url, user, path, command = sys.argv[1:5]
    book = Book(url, user, sys.stdin.readline().rstrip("\r\n"), path)
    if command == "list":
        for text in book.cards().values():
            print("\t".join([(field(text, "UID") or [""])[0], (field(text, "FN") or [""])[0],
                             " | ".join(field(text, "TEL"))]))
    elif command == "add":
        uid, name, telephone = sys.argv[5:8]
        card = (f"BEGIN:VCARD\r\nVERSION:3.0\r\nUID:{uid}\r\nFN:{name}\r\nN:{name};;;;\r\n"
                f"TEL;TYPE=CELL:{telephone}\r\nEND:VCARD\r\n")
        book.request("PUT", path + urllib.parse.quote(uid) + ".vcf", card.encode("utf-8"),
                     {"Content-Type": "text/vcard; charset=utf-8", "If-None-Match": "*"})
    elif command == "edit":
        uid, note = sys.argv[5:7]
        href, text = book.by_uid(uid)
        text = re.sub(r"^NOTE[;:].*\r?\n", "", text, flags=re.M)
        text = text.replace("END:VCARD", f"NOTE:{note}\r\nEND:VCARD")
        book.request("PUT", urllib.parse.quote(href), text.encode("utf-8"), {"Content-Type": "text/vcard; charset=utf-8"})
    elif command == "delete":
        href, _ = book.by_uid(sys.argv[5])
        book.request("DELETE", urllib.parse.quote(href))
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main()
