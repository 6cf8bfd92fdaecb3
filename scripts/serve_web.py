"""Serves a folder on 127.0.0.1 with the types the browser build needs (wasm as
application/wasm, the manifest as a web app manifest): `serve_web.py DIR PORT`. Port 0 takes a
free one. Prints the page's address once it listens."""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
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
