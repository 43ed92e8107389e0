#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A proxy on 127.0.0.1 in front of a WebDAV server that refuses every write (PUT) with "500
Internal Server Error" and passes every other request through, for the sync's test of a refused item.

Usage: refusing_proxy.py UPSTREAM_URL PORT_FILE
The port it listens on is written to PORT_FILE once it listens.
"""
import http.client
import http.server
import os
import sys
import urllib.parse


def handler(upstream):
    target = urllib.parse.urlsplit(upstream)

    class Refusing(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def answer(self):
            length = int(self.headers.get("Content-Length") or 0)
            body = self.rfile.read(length) if length else None
            if self.command == "PUT":
                self.send_response(500)
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            connection = http.client.HTTPConnection(target.hostname, target.port, timeout=60)
            headers = {k: v for k, v in self.headers.items() if k.lower() not in ("host", "connection")}
            connection.request(self.command, self.path, body=body, headers=headers)
            reply = connection.getresponse()
            data = reply.read()
            self.send_response(reply.status, reply.reason)
            for name, value in reply.getheaders():
                if name.lower() not in ("transfer-encoding", "connection", "content-length"):
                    self.send_header(name, value)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)
            connection.close()

        do_PROPFIND = do_REPORT = do_GET = do_PUT = do_DELETE = do_OPTIONS = do_MKCOL = do_MKCALENDAR = answer

        def log_message(self, *args):
            pass

    return Refusing


def main():
    upstream, port_file = sys.argv[1:3]
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler(upstream))
    with open(port_file + ".part", "w", encoding="utf-8") as written:
        written.write(str(server.server_address[1]))
    os.replace(port_file + ".part", port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
