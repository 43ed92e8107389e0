#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A second CalDAV client, not the organiser's: reads what the organiser wrote and writes what it
must read, through the python3-caldav library.

Usage:
  caldav_peer.py URL USER CALENDAR_PATH list
      prints one line per event or journal entry: its UID, a tab, its SUMMARY
  caldav_peer.py URL USER CALENDAR_PATH add UID YYYYMMDDTHHMMSS SUMMARY
  caldav_peer.py URL USER CALENDAR_PATH edit UID TEXT       (its summary, and its description if it has one)
  caldav_peer.py URL USER CALENDAR_PATH delete UID
The password is read from standard input, as the organiser reads it.
"""
import sys

import caldav


def main():
    url, user, path, command = sys.argv[1:5]
    password = sys.stdin.readline().rstrip("\r\n")
    client = caldav.DAVClient(url=url, username=user, password=password)
    calendar = caldav.Calendar(client=client, url=url.rstrip("/") + path)
    if command == "list":
        for item in calendar.objects(load_objects=True):
            for part in item.icalendar_instance.walk():
                if part.name in ("VEVENT", "VJOURNAL"):
                    print(f"{part.get('UID')}\t{part.get('SUMMARY')}")
    elif command == "add":
        uid, start, summary = sys.argv[5:8]
        calendar.save_event(
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//peer//EN\r\nBEGIN:VEVENT\r\n"
            f"UID:{uid}\r\nDTSTAMP:20261213T090000Z\r\nDTSTART:{start}\r\nSUMMARY:{summary}\r\n"
            "END:VEVENT\r\nEND:VCALENDAR\r\n")
    elif command == "edit":
        uid, summary = sys.argv[5:7]
        item = calendar.object_by_uid(uid)
        for part in item.icalendar_instance.walk():
            if part.name in ("VEVENT", "VJOURNAL"):
                part["SUMMARY"] = summary
                if "DESCRIPTION" in part:
                    part["DESCRIPTION"] = summary
        item.save()
    elif command == "delete":
        calendar.object_by_uid(sys.argv[5]).delete()
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main()
