#!/usr/bin/env python3
"""The web server of ./run serve: each file sent as the copy the browser accepts, with the headers a cache needs.
python3 serve_test.py SERVE_SCRIPT"""
import gzip
import http.client
import os
import subprocess
import sys
import tempfile
import unittest

SERVE = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../web/serve.py")
GAME = "elvenguard.0123456789abcdef.wasm"


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = tempfile.TemporaryDirectory()
        cls.files = {"index.html": b"<!doctype html>" * 40, GAME: bytes(range(256)) * 64}
        for name, contents in cls.files.items():
            with open(os.path.join(cls.site.name, name), "wb") as out:
                out.write(contents)
            with open(os.path.join(cls.site.name, name + ".gz"), "wb") as out:
                out.write(gzip.compress(contents))
            # The server never looks inside a copy: any bytes stand for brotli's.
            with open(os.path.join(cls.site.name, name + ".br"), "wb") as out:
                out.write(b"brotli of " + name.encode())
        with open(os.path.join(cls.site.name, "manifest.webmanifest"), "wb") as out:
            out.write(b"{}")
        cls.server = subprocess.Popen([sys.executable, SERVE, cls.site.name, "--port", "0", "--quiet"],
                                      stdout=subprocess.PIPE, text=True)
        line = cls.server.stdout.readline()
        cls.port = int(line.split("http://127.0.0.1:")[1].split("/")[0])

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        cls.site.cleanup()

    def get(self, connection, path, accept):
        connection.request("GET", path, headers={"Accept-Encoding": accept} if accept is not None else {})
        response = connection.getresponse()
        return response, response.read()

    def test_each_file_comes_as_the_copy_the_browser_accepts(self):
        cases = [
            ("br, gzip", "br", ".br"),
            ("gzip, deflate, br;q=0", "gzip", ".gz"),
            ("gzip;q=0, *", "br", ".br"),
            ("identity", None, ""),
            (None, None, ""),
        ]
        # One connection for all: HTTP/1.1 keeps it open.
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        for accept, coding, suffix in cases:
            for path, name in (("/", "index.html"), ("/" + GAME, GAME)):
                with self.subTest(accept=accept, path=path):
                    response, body = self.get(connection, path, accept)
                    self.assertEqual(response.status, 200)
                    self.assertEqual(response.version, 11)
                    self.assertEqual(response.getheader("Content-Encoding"), coding)
                    self.assertEqual(response.getheader("Vary"), "Accept-Encoding")
                    with open(os.path.join(self.site.name, name + suffix), "rb") as sent:
                        self.assertEqual(body, sent.read())
                    self.assertEqual(int(response.getheader("Content-Length")), len(body))
                    wanted = "application/wasm" if name == GAME else "text/html"
                    self.assertEqual(response.getheader("Content-Type"), wanted)
        connection.close()

    def test_only_content_named_files_are_kept_for_long(self):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        cases = [
            ("/" + GAME, "public, max-age=31536000, immutable"),
            ("/", "no-cache"),
            ("/index.html", "no-cache"),
            ("/manifest.webmanifest", "no-cache"),
            ("/missing.js", "no-cache"),
        ]
        for path, cache in cases:
            with self.subTest(path=path):
                response, _ = self.get(connection, path, "br")
                self.assertEqual(response.getheader("Cache-Control"), cache)
        # A file without compressed copies is sent as it is, and says nothing of encodings.
        response, body = self.get(connection, "/manifest.webmanifest", "br, gzip")
        self.assertEqual((response.getheader("Content-Encoding"), response.getheader("Vary"), body), (None, None, b"{}"))
        self.assertEqual(self.get(connection, "/missing.js", "br")[0].status, 404)
        connection.close()


if __name__ == "__main__":
    unittest.main()
