#!/usr/bin/env python3
"""Serves the built page on the loopback with the same Content-Security-Policy its index.html carries, nothing cached unasked."""
import functools
import http.server
import re
import sys
from pathlib import Path


def policy(site):
    """The policy of the page's meta element, so the header and the page never differ."""
    html = (Path(site) / 'index.html').read_text(encoding='utf-8')
    return re.search(r'http-equiv="Content-Security-Policy" content="([^"]+)"', html).group(1)


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
                      '.json': 'application/json', '.js': 'text/javascript'}

    def end_headers(self):
        self.send_header('Content-Security-Policy', self.server.policy)
        # Asked again every time, so a new build shows on the next reload.
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()


def main():
    site, port = sys.argv[1], int(sys.argv[2])
    server = http.server.ThreadingHTTPServer(('127.0.0.1', port), functools.partial(Handler, directory=site))
    server.policy = policy(site)
    server.serve_forever()


if __name__ == '__main__':
    main()
