#!/usr/bin/env python3
"""Serves the web build to a browser: web/serve.py SITE [--port P] [--address A] [--quiet] (127.0.0.1:8080 unless
given; port 0 takes a free one).
An address such as 0.0.0.0 lets a phone on the same network open the page.
A file is sent as its precompressed copy beside it (FILE.br, FILE.gz, written by the build) when the browser
accepts that encoding."""
import argparse
import functools
import http.server
import os
import re
import sys

# The build's own choice, best first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
# The build names the big files after their contents (elvenguard.<hash>.wasm): a new build is a new name, so a
# browser may keep them for a year. Every other name may change what it holds from one build to the next.
CONTENT_NAMED = re.compile(r"\.[0-9a-f]{16}\.[a-z]+$")
KEEP_FOR_A_YEAR = "public, max-age=31536000, immutable"
# Asked again every time (an unchanged file answers "304 Not Modified"), so that a new build is seen at once.
ASK_EVERY_TIME = "no-cache"


def accepted_encodings(header):
    """The content codings an Accept-Encoding header allows, "*" standing for any not named."""
    accepted, refused, anything = set(), set(), False
    for part in header.split(","):
        name, _, parameters = part.strip().partition(";")
        name = name.strip().lower()
        quality = re.search(r"q\s*=\s*([0-9.]+)", parameters)
        allowed = not quality or float(quality.group(1) or 0) > 0
        if name == "*":
            anything = allowed
        elif name:
            (accepted if allowed else refused).add(name)
    return {coding for coding, _ in ENCODINGS if coding in accepted or (anything and coding not in refused)}


class GameFiles(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".webmanifest": "application/manifest+json", ".data": "application/octet-stream",
                      ".js": "text/javascript"}

    quiet = False

    def log_message(self, *args):
        if not self.quiet:
            super().log_message(*args)

    def send_head(self):
        self.encoding = None
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        self.original = path
        if os.path.isfile(path):
            accepted = accepted_encodings(self.headers.get("Accept-Encoding", ""))
            for coding, suffix in ENCODINGS:
                if coding in accepted and os.path.isfile(path + suffix):
                    self.encoding = coding
                    # The copy's own name is never asked for: serve it in place of the file.
                    self.path = self.path.split("?", 1)[0].split("#", 1)[0]
                    if self.path.endswith("/"):
                        self.path += "index.html"
                    self.path += suffix
                    break
        return super().send_head()

    def guess_type(self, path):
        # The type is the file's own, whichever copy of it is sent.
        return super().guess_type(self.original if self.encoding else path)

    def end_headers(self):
        original = getattr(self, "original", "")
        self.send_header("Cache-Control",
                         KEEP_FOR_A_YEAR if CONTENT_NAMED.search(os.path.basename(original)) else ASK_EVERY_TIME)
        if getattr(self, "encoding", None):
            self.send_header("Content-Encoding", self.encoding)
        if original and any(os.path.isfile(original + suffix) for _, suffix in ENCODINGS):
            # A cache between the server and the browser must keep one copy per encoding.
            self.send_header("Vary", "Accept-Encoding")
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
    if not os.path.isfile(os.path.join(options.site, "index.html")):
        sys.exit(f"./run serve: {options.site} holds no index.html: build the page first (./run web)")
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
