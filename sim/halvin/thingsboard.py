"""python3 -m halvin.thingsboard --host 127.0.0.X --port N [--username U] [--password P]
                                 [--device-id ID] [--device-password P]
or, in front of the simulated device itself: python3 -m halvin ... --thingsboard HOST:PORT

A ThingsBoard-like server in front of one simulated device: the login hands
out a token, two-way RPCs go to the device's JSON-RPC methods and answer
their reply, one-way RPCs answer 200 with no body. Prints one line
"thingsboard ready HOST:PORT" once it listens, then runs until killed.

Misbehaviour on demand, by the device id of the RPC path:
  status-NNN  answers status NNN with a JSON error body
  silent      answers nothing and holds the connection until the client leaves
  echo        answers {"authorization", "body", "path"}: the request as it came
A wrong user name or password gets 401, as does a missing or unknown token.
With the device (--thingsboard), its answers are held on demand like the
REST API's (holds.py, controls on the device's REST address).
"""

import argparse
import json
import re
import secrets
import threading
import time
from http.server import ThreadingHTTPServer

from . import holds, jsonrpc, rest
from .device import Device
from .running import announce_and_wait

USERNAME = "tecnico@halvin.local"
PASSWORD = "tb-secret"
DEVICE_ID = "halvin-1"
RPC_PATH = re.compile(r"/api/plugins/rpc/(twoway|oneway)/([^/?]+)\Z")


def error_body(status, message):
    return {"status": status, "message": message, "errorCode": 10 if status == 401 else 2,
            "timestamp": int(time.time() * 1000)}


class Handler(rest.Handler):
    """Borrows the REST listener's plumbing (send, stay_silent); answers only these paths."""
    server_version = "ThingsBoard"

    def send_json(self, status, value):
        self.send(status, b"" if value is None else json.dumps(value, ensure_ascii=False, separators=(",", ":")))

    def handle_any(self):
        raw = self.read_body()
        holds.wait(holds.http(self.command, self.path))
        if self.command != "POST":
            return self.send_json(405, error_body(405, "Method not allowed"))
        try:
            body = json.loads(raw) if raw else {}
        except ValueError:
            return self.send_json(400, error_body(400, "Invalid request body"))
        if self.path == "/api/auth/login":
            return self.login(body)
        match = RPC_PATH.match(self.path)
        if not match:
            return self.send_json(404, error_body(404, "Not found"))
        if self.headers.get("X-Authorization") not in self.server.bearers:
            return self.send_json(401, error_body(401, "Authentication failed"))
        self.rpc(match.group(1), match.group(2), body, raw)

    def login(self, body):
        server = self.server
        if not isinstance(body, dict) or (body.get("username"), body.get("password")) != server.credentials:
            return self.send_json(401, error_body(401, "Invalid username or password"))
        token = "tb." + secrets.token_hex(24)
        with server.lock:
            server.bearers.add("Bearer " + token)
        self.send_json(200, {"token": token, "refreshToken": "tb-refresh." + secrets.token_hex(24)})

    def rpc(self, kind, device_id, body, raw):
        if device_id == "silent":
            return self.stay_silent()
        if device_id == "echo":
            return self.send_json(200, {"authorization": self.headers.get("X-Authorization"),
                                        "body": raw.decode("utf-8", errors="replace"), "path": self.path})
        if device_id.startswith("status-"):
            status = int(device_id[len("status-"):])
            bodiless = status < 200 or status in (204, 304)
            return self.send_json(status, None if bodiless else error_body(status, "Simulated failure"))
        if device_id != self.server.device_id:
            return self.send_json(404, error_body(404, "Device with requested id wasn't found!"))
        reply = jsonrpc.handle(self.server.device, body)
        self.send_json(200, reply if kind == "twoway" else None)


class ThingsBoardServer(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, device, host, port, credentials, device_id):
        super().__init__((host, port), Handler)
        self.device = device
        self.credentials = credentials
        self.device_id = device_id
        self.lock = threading.Lock()
        self.bearers = set()


def serve(device, host, port, credentials=(USERNAME, PASSWORD), device_id=DEVICE_ID):
    server = ThingsBoardServer(device, host, port, credentials, device_id)
    threading.Thread(target=server.serve_forever, name="thingsboard", daemon=True).start()
    return server


def add_arguments(parser):
    parser.add_argument("--thingsboard", metavar="HOST:PORT",
                        help="serve a ThingsBoard-like server for this device (user %s, password %s, device %s)"
                        % (USERNAME, PASSWORD, DEVICE_ID))


def start(device, args):
    if args.thingsboard:
        host, _, port = args.thingsboard.rpartition(":")
        serve(device, host, int(port))


def main(argv=None):
    parser = argparse.ArgumentParser(prog="halvin.thingsboard", description="ThingsBoard-like server")
    parser.add_argument("--host", default="127.0.0.1", help="loopback address to listen on")
    parser.add_argument("--port", type=int, default=0, help="port (0: any free port)")
    parser.add_argument("--username", default=USERNAME)
    parser.add_argument("--password", default=PASSWORD)
    parser.add_argument("--device-id", default=DEVICE_ID)
    parser.add_argument("--device-password", default="admin")
    args = parser.parse_args(argv)

    server = serve(Device(password=args.device_password), args.host, args.port, (args.username, args.password),
                   args.device_id)
    announce_and_wait("thingsboard ready %s:%d" % server.server_address[:2])

if __name__ == "__main__":
    main()
