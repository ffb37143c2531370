#!/usr/bin/env python3
"""Serves the web build to a browser: web/serve.py SITE [--port P] [--address A] [--quiet] (127.0.0.1:8080 unless
given; port 0 takes a free one).
An address such as 0.0.0.0 lets a phone on the same network open the page."""
import argparse
import functools
import http.server
import sys


class GameFiles(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".webmanifest": "application/manifest+json", ".data": "application/octet-stream"}

    quiet = False

    def log_message(self, *args):
        if not self.quiet:
            super().log_message(*args)

    def end_headers(self):
        # The service worker decides what is kept; the browser's own cache would only hide a new build.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def port(text):
    number = int(text) if text.isdigit() else -1
    if not 0 <= number <= 65535:
        raise argparse.ArgumentTypeError(f"'{text}' is not a port (0 to 65535)")
    return number


def main():
    parser = argparse.ArgumentParser(prog="./run serve", description="Serves the web build of the game.")
    parser.add_argument("site")
    parser.add_argument("--port", type=port, default=8080, help="port to listen on (8080)")
    parser.add_argument("--address", default="127.0.0.1", help="address to listen on (127.0.0.1)")
    parser.add_argument("--quiet", action="store_true", help="no line for each request")
    options = parser.parse_args()
    GameFiles.quiet = options.quiet
    handler = functools.partial(GameFiles, directory=options.site)
    try:
        server = http.server.ThreadingHTTPServer((options.address, options.port), handler)
    except OSError as error:
        sys.exit(f"./run serve: cannot listen on {options.address}:{options.port}: {error.strerror}")
    print(f"Serving {options.site} at http://{options.address}:{server.server_address[1]}/ (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
