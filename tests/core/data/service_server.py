#!/usr/bin/python3
"""The maker's servers as the product-service tests need them, on 127.0.0.1.

--port N (0: any), --cert/--key for HTTPS, --routes FILE, --log FILE.
The routes file is read at every request, so a test changes answers while
the server runs: {"/path": {"status": 200, "body": "...", "file": "...",
"bytes": n, "content_type": "...", "delay_ms": 0}}; a path without a route
answers 404 with an HTML page. Every request is appended to the log file as
one JSON line: method, path with query, headers, body. Prints "PORT <n>".
"""
import argparse
import json
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlsplit

LOCK = threading.Lock()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    routes_file = None
    log_file = None

    def log_message(self, fmt, *args):
        pass

    def handle_any(self):
        try:
            length = int(self.headers.get("Content-Length") or 0)
            body = self.rfile.read(length) if length else b""
            with LOCK:
                with open(self.log_file, "a", encoding="utf-8") as log:
                    log.write(json.dumps({"method": self.command, "path": self.path,
                                          "headers": dict(self.headers.items()),
                                          "body": body.decode("utf-8", "replace")}) + "\n")
            routes = {}
            try:
                with open(self.routes_file, encoding="utf-8") as f:
                    routes = json.load(f)
            except (OSError, ValueError):
                pass
            route = routes.get(urlsplit(self.path).path)
            if route is None:
                return self.reply(404, b"<html><body><h1>404 Not Found</h1></body></html>", "text/html")
            time.sleep(route.get("delay_ms", 0) / 1000.0)
            if "file" in route:
                with open(route["file"], "rb") as f:
                    data = f.read()
            elif "bytes" in route:
                data = b"x" * route["bytes"]
            else:
                data = route.get("body", "").encode("utf-8")
            return self.reply(route.get("status", 200), data, route.get("content_type", "application/json"))
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            pass

    def reply(self, code, body, content_type):
        self.send_response(code)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    do_GET = handle_any
    do_POST = handle_any


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--routes", required=True)
    parser.add_argument("--log", required=True)
    args = parser.parse_args()
    Handler.routes_file = args.routes
    Handler.log_file = args.log
    server = Server(("127.0.0.1", args.port), Handler)
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
