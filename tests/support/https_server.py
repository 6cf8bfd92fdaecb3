#!/usr/bin/env python3
"""The network tests' web server: serves the files of one folder on 127.0.0.1 over HTTPS, with
the certificate it is given, and over plain HTTP (for the network probe). It prints the two
ports it was given by the system, "HTTPS HTTP" on one line, then serves until it is killed."""

import functools
import http.server
import ssl
import sys
import threading


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class QuietServer(http.server.ThreadingHTTPServer):
    # Clients that refuse the certificate or stop reading at their size limit hang up on
    # purpose: no traceback for them.
    def handle_error(self, request, client_address):
        pass


def main():
    folder, certificate, key = sys.argv[1:4]
    handler = functools.partial(QuietHandler, directory=folder)
    secure = QuietServer(("127.0.0.1", 0), handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    secure.socket = context.wrap_socket(secure.socket, server_side=True)
    plain = QuietServer(("127.0.0.1", 0), handler)
    print(secure.server_address[1], plain.server_address[1], flush=True)
    threading.Thread(target=plain.serve_forever, daemon=True).start()
    secure.serve_forever()


if __name__ == "__main__":
    main()
