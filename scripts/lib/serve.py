"""Serves Tenon to a browser, and prints the address to open."""

import argparse
import contextlib
import functools
import http.server
import subprocess


class Handler(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        # After a rebuild, a cached script would not match the new WebAssembly.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_request(self, *_):
        pass


def addresses_on_the_network():
    addresses = subprocess.run(["hostname", "-I"], capture_output=True, text=True, check=False).stdout.split()
    return [address for address in addresses if ":" not in address]


def main():
    parser = argparse.ArgumentParser(prog="scripts/play --web", description=__doc__, usage="%(prog)s [--lan] [--port N]")
    parser.add_argument("folder", help=argparse.SUPPRESS)
    parser.add_argument("--lan", action="store_true", help="let phones on the local network in too")
    parser.add_argument("--port", type=int, default=8080, metavar="N", help="8080 unless given; 0 takes any free one")
    options = parser.parse_args()

    handler = functools.partial(Handler, directory=options.folder)
    try:
        server = http.server.ThreadingHTTPServer(("" if options.lan else "127.0.0.1", options.port), handler)
    except (OSError, OverflowError) as error:
        parser.error(f"cannot serve on port {options.port}: {error}")

    print(f"Tenon is at http://127.0.0.1:{server.server_port}/", flush=True)
    for address in addresses_on_the_network() if options.lan else []:
        print(f"On a phone in the same network, open http://{address}:{server.server_port}/")
    print("Ctrl+C stops it." if options.lan else "Add --lan to reach it from a phone. Ctrl+C stops it.", flush=True)
    with server, contextlib.suppress(KeyboardInterrupt):
        server.serve_forever()


main()
