"""Serves a folder on 127.0.0.1 with the types the browser build needs (wasm as
application/wasm, the manifest as a web app manifest): `serve_web.py DIR PORT [--answers]`.
Port 0 takes a free one. Prints the page's address once it listens; with --answers, then a line
`answer STATUS PATH BYTES` for every answer, BYTES counting the body sent, for the benchmark's
count of what a visit moves."""
import functools
import http.server
import sys
import threading


class Handler(http.server.SimpleHTTPRequestHandler):
    report = False
    printing = threading.Lock()  # answers come from many threads, each line whole
    status = None
    sent = 0

    def send_response(self, code, message=None):
        self.status = code
        super().send_response(code, message)

    def copyfile(self, source, outputfile):
        start = source.tell()
        super().copyfile(source, outputfile)
        self.sent += source.tell() - start

    def handle_one_request(self):
        self.status, self.sent = None, 0
        super().handle_one_request()
        if self.report and self.status is not None:
            with self.printing:
                print(f"answer {self.status} {self.path} {self.sent}", flush=True)

    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".svg": "image/svg+xml",
    }

    def log_message(self, format, *args):
        pass


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    Handler.report = "--answers" in sys.argv[3:]
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", port),
                                                 functools.partial(Handler, directory=folder))
    except (OSError, OverflowError) as error:
        sys.exit(f"serve_web.py: cannot serve on 127.0.0.1 port {port}: {error}")
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
