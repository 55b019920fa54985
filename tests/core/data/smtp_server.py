#!/usr/bin/python3
"""An SMTP server over implicit TLS for the feedback tests, on 127.0.0.1.

--cert/--key, --user/--password (AUTH LOGIN and PLAIN), --out FOLDER (each
accepted mail as <n>.eml plus <n>.json with sender and recipients),
--data-delay-ms (holds the answer to the mail's data: a slow server).
Prints "PORT <n>".
"""
import argparse
import base64
import json
import os
import socketserver
import ssl
import sys
import threading
import time

COUNT = [0]
LOCK = threading.Lock()


class Handler(socketserver.StreamRequestHandler):
    def send(self, line):
        self.wfile.write(line.encode() + b"\r\n")
        self.wfile.flush()

    def readline(self):
        line = self.rfile.readline()
        if not line:
            raise ConnectionError()
        return line.decode("utf-8", "replace").rstrip("\r\n")

    def handle(self):
        opts = self.server.opts
        try:
            self.request.do_handshake()
        except (ssl.SSLError, OSError):
            return
        authed, sender, rcpts = False, None, []
        try:
            self.send("220 test ESMTP")
            while True:
                line = self.readline()
                verb = line.split(" ")[0].upper()
                if verb in ("EHLO", "HELO"):
                    self.send("250-test")
                    self.send("250 AUTH LOGIN PLAIN")
                elif verb == "AUTH":
                    parts = line.split(" ")
                    if parts[1].upper() == "LOGIN":
                        if len(parts) > 2:
                            user = base64.b64decode(parts[2]).decode()
                        else:
                            self.send("334 VXNlcm5hbWU6")
                            user = base64.b64decode(self.readline()).decode()
                        self.send("334 UGFzc3dvcmQ6")
                        password = base64.b64decode(self.readline()).decode()
                    else:
                        raw = base64.b64decode(parts[2] if len(parts) > 2 else self.readline())
                        _, user, password = raw.decode().split("\0")
                    if user == opts.user and password == opts.password:
                        authed = True
                        self.send("235 ok")
                    else:
                        self.send("535 authentication failed")
                elif verb == "MAIL":
                    if not authed:
                        self.send("530 authentication required")
                        continue
                    sender, rcpts = line[10:].strip(), []
                    self.send("250 ok")
                elif verb == "RCPT":
                    rcpts.append(line[8:].strip())
                    self.send("250 ok")
                elif verb == "DATA":
                    self.send("354 go ahead")
                    lines = []
                    while True:
                        l = self.readline()
                        if l == ".":
                            break
                        lines.append(l[1:] if l.startswith("..") else l)
                    time.sleep(opts.data_delay_ms / 1000.0)
                    with LOCK:
                        COUNT[0] += 1
                        n = COUNT[0]
                    with open(os.path.join(opts.out, "%d.eml" % n), "w", encoding="utf-8") as f:
                        f.write("\r\n".join(lines) + "\r\n")
                    with open(os.path.join(opts.out, "%d.json" % n), "w", encoding="utf-8") as f:
                        json.dump({"from": sender, "to": rcpts}, f)
                    self.send("250 queued")
                elif verb == "QUIT":
                    self.send("221 bye")
                    return
                else:
                    self.send("250 ok")
        except (ConnectionError, ssl.SSLError, OSError):
            return


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True

    def handle_error(self, request, client_address):
        pass


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--cert", required=True)
    p.add_argument("--key", required=True)
    p.add_argument("--user", required=True)
    p.add_argument("--password", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--data-delay-ms", type=int, default=0)
    opts = p.parse_args()
    server = Server(("127.0.0.1", 0), Handler)
    server.opts = opts
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(opts.cert, opts.key)
    server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
