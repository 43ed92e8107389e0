#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A WebDAV server that answers badly, for the sync's tests of bad answers, on 127.0.0.1.

Usage: odd_dav_server.py MODE PORT_FILE
  malformed  every PROPFIND and REPORT gets "207 Multi-Status" with a body that is not XML
  huge       every request gets a 207 of 80 MB
  elsewhere  every request is redirected (301) to the same path on 127.0.0.2, where a second
             listener of this server notes any request it gets in PORT_FILE.elsewhere
The port it listens on is written to PORT_FILE once it listens.
"""
import http.server
import os
import sys
import threading


def handler(mode, elsewhere_port, log):
    class Odd(http.server.BaseHTTPRequestHandler):
        def answer(self):
            length = int(self.headers.get("Content-Length") or 0)
            if length:
                self.rfile.read(length)
            if mode == "malformed":
                body = b'<?xml version="1.0"?><multistatus xmlns="DAV:"><response><href>/c/a.ics</hr'
                self.send_response(207)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)
            elif mode == "huge":
                chunk = b"<!-- " + b"x" * (1024 * 1024 - 9) + b" -->"
                self.send_response(207)
                self.send_header("Content-Length", str(80 * len(chunk)))
                self.end_headers()
                try:
                    for _ in range(80):
                        self.wfile.write(chunk)
                except (BrokenPipeError, ConnectionResetError):
                    pass
            else:
                self.send_response(301)
                self.send_header("Location", f"http://127.0.0.2:{elsewhere_port}{self.path}")
                self.send_header("Content-Length", "0")
                self.end_headers()

        do_PROPFIND = do_REPORT = do_GET = do_PUT = do_DELETE = do_OPTIONS = answer

        def log_message(self, *args):
            pass

    class Elsewhere(http.server.BaseHTTPRequestHandler):
        def answer(self):
            with open(log, "a", encoding="utf-8") as noted:
                noted.write(f"{self.command} {self.path} {'with' if self.headers.get('Authorization') else 'without'} password\n")
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()

        do_PROPFIND = do_REPORT = do_GET = do_PUT = do_DELETE = do_OPTIONS = answer

        def log_message(self, *args):
            pass

    return Odd, Elsewhere


def main():
    mode, port_file = sys.argv[1:3]
    log = port_file + ".elsewhere"
    open(log, "w", encoding="utf-8").close()
    other = http.server.ThreadingHTTPServer(("127.0.0.2", 0), http.server.BaseHTTPRequestHandler)
    odd, elsewhere = handler(mode, other.server_address[1], log)
    other.RequestHandlerClass = elsewhere
    threading.Thread(target=other.serve_forever, daemon=True).start()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), odd)
    with open(port_file + ".part", "w", encoding="utf-8") as written:
        written.write(str(server.server_address[1]))
    os.replace(port_file + ".part", port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
