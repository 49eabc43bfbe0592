"""The device's HTTP REST API under /api/v1/, answering with the envelope
{ok, error, data}, plus the test controls under /__sim/ (never recorded):

  GET  /__sim/requests   recorded API requests, oldest first
  POST /__sim/clear      forget them
  GET  /__sim/state      the device's whole state
  GET  /__sim/token      a valid session token, without the password
  POST /__sim/behaviour  {"reply": {"status": N, "body": TEXT[, "content_type": T][, "truncate": BYTES]
                                     [, "pause_s": SECONDS before answering][, "repeat": N times the body]
                                     [, "undeclared": true: no Content-Length, the end is the close]},
                          "count": N[, "only": {"method": M, "path": P}]}
                         {"silent": true}   {"redirect": N or null (endless)}   {"password": P}
  POST /__sim/reset      back to normal answers (state is kept)
  POST /__sim/close      close this listener
  POST /__sim/info_modem the status's info_modem from now on (null: none)
  POST /__sim/leds       the status's LED states from now on: {"green": S, "red": S}
  POST /__sim/hold, GET /__sim/held, POST /__sim/release   answers held until let go (holds.py)

Other services add their own controls to EXTRA_CONTROLS: functions
(path, parsed JSON body or {}) -> JSON-able answer, or None for a path
that is not theirs; a ValueError or LookupError (a body they cannot use)
is answered with status 400 and {"error": TEXT}.
"""

import base64
import json
import re
import ssl
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from . import holds
from .device import DeviceBusy, DeviceError
from .recorder import Recorder

SILENCE_LIMIT_S = 120
EXTRA_CONTROLS = [holds.control]


def body_field(body, name):
    if not isinstance(body, dict) or name not in body:
        raise DeviceError("Petición inválida")
    return body[name]


def sync_time(device, body):
    f = {k: body_field(body, k) for k in ("year", "month", "day", "hour", "minute", "second")}
    device.sync_time(**f)


def write_variable(device, body):
    device.debug_write_variable(body_field(body, "address"), body_field(body, "varType"),
                                body_field(body, "value"), body_field(body, "bit"))


def set_dout(device, body):
    dout = body_field(body, "dout")
    device.set_dout(body_field(dout, "number"), body_field(dout, "state"))


def change_password(device, body):
    device.change_password(body_field(body, "actual_psw"), body_field(body, "new_psw"),
                           body_field(body, "new_psw_rep"))


# (method, path pattern, handler(device, match, body) -> data, needs a token)
ROUTES = [
    ("POST", r"/api/v1/auth", lambda d, m, b: d.login(body_field(b, "password")), False),
    ("POST", r"/api/v1/auth/password", lambda d, m, b: change_password(d, b), True),
    ("GET", r"/api/v1/status", lambda d, m, b: d.get_status(), True),
    ("GET", r"/api/v1/io/status", lambda d, m, b: d.get_io_status(), True),
    ("POST", r"/api/v1/io/dout", lambda d, m, b: set_dout(d, b), True),
    ("GET", r"/api/v1/slaves", lambda d, m, b: d.get_slaves(), True),
    ("GET", r"/api/v1/config/([^/]+)", lambda d, m, b: d.get_config(m.group(1)), True),
    ("POST", r"/api/v1/config/([^/]+)", lambda d, m, b: d.set_config(b), True),
    ("POST", r"/api/v1/script/stop", lambda d, m, b: d.script_stop(), True),
    ("POST", r"/api/v1/script/resume", lambda d, m, b: d.script_resume(), True),
    ("GET", r"/api/v1/log/status", lambda d, m, b: d.log_status(), True),
    ("GET", r"/api/v1/log/(\d+)/(\d+)", lambda d, m, b: d.get_log(int(m.group(1)), int(m.group(2))), True),
    ("POST", r"/api/v1/log/clear", lambda d, m, b: d.clear_log(), True),
    ("POST", r"/api/v1/log/import",
     lambda d, m, b: d.import_log(body_field(b, "reset"), body_field(b, "entries")), True),
    ("POST", r"/api/v1/log/resend", lambda d, m, b: d.resend_log(body_field(b, "count")), True),
    ("GET", r"/api/v1/crashlog/status", lambda d, m, b: d.crash_log_status(), True),
    ("GET", r"/api/v1/crashlog/(\d+)/(\d+)",
     lambda d, m, b: d.get_crash_log(int(m.group(1)), int(m.group(2))), True),
    ("POST", r"/api/v1/ntp/sync", lambda d, m, b: sync_time(d, b), True),
    ("GET", r"/api/v1/debug/log/(\d+)", lambda d, m, b: d.get_debug_log(int(m.group(1))), True),
    ("POST", r"/api/v1/debug/command", lambda d, m, b: d.debug_command(body_field(b, "cmd")), True),
    ("POST", r"/api/v1/debug/variables", lambda d, m, b: d.debug_variables(body_field(b, "vars")), True),
    ("POST", r"/api/v1/debug/variable", lambda d, m, b: write_variable(d, b), True),
    ("POST", r"/api/v1/ota", lambda d, m, b: d.start_ota(body_field(b, "url")), True),
    ("GET", r"/api/v1/ota/status", lambda d, m, b: d.ota_status(), True),
]
COMPILED = [(method, re.compile(pattern + r"\Z"), handler, auth) for method, pattern, handler, auth in ROUTES]


class Controls(Recorder):
    """Recorded API requests and the behaviour set by tests."""

    def reset(self):
        self.reply = None
        self.reply_count = None
        self.reply_only = None  # (method, path) the reply is limited to, or None for all
        self.silent = False
        self.redirects = 0  # None: endless

    def take_reply(self, method, path):
        with self.lock:
            if self.reply is None or self.reply_only not in (None, (method, path)):
                return None
            reply = self.reply
            if self.reply_count is not None:
                self.reply_count -= 1
                if self.reply_count <= 0:
                    self.reply = None
            return reply

    def take_redirect(self):
        with self.lock:
            if self.redirects is None:
                return True
            if self.redirects > 0:
                self.redirects -= 1
                return True
            return False


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # The head and the body go out in separate writes: with Nagle's algorithm
    # the body would wait for the client's delayed ACK, about 40 ms a reply.
    disable_nagle_algorithm = True
    server_version = "Halvin"
    sys_version = ""

    def log_message(self, fmt, *args):
        pass

    def do_GET(self):
        self.handle_any()

    def do_POST(self):
        self.handle_any()

    def do_PUT(self):
        self.handle_any()

    def do_DELETE(self):
        self.handle_any()

    def do_CONNECT(self):  # recorded when playing a proxy that is asked for a tunnel
        self.handle_any()

    # --- plumbing -------------------------------------------------------------

    def read_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length else b""

    def send(self, status, body, content_type="application/json", extra=()):
        data = body if isinstance(body, bytes) else body.encode()
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        for name, value in extra:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(data)

    def envelope(self, status, ok, error=None, data=None):
        self.send(status, json.dumps({"ok": ok, "error": error, "data": data}, ensure_ascii=False))

    def stay_silent(self):
        # Hold the connection open without a word until the client gives up.
        self.connection.settimeout(SILENCE_LIMIT_S)
        try:
            while self.connection.recv(4096):
                pass
        except OSError:
            pass
        self.close_connection = True

    # --- requests -------------------------------------------------------------

    def handle_any(self):
        raw = self.read_body()
        path = self.path.split("?", 1)[0]
        if path.startswith("/__sim/"):
            return self.control(path, raw)
        controls = self.server.controls
        controls.record({
            "method": self.command, "path": self.path, "time": time.time(), "peer": self.client_address[1],
            "headers": [[k, v] for k, v in self.headers.items()],
            "body": raw.decode("utf-8", errors="replace"), "body_b64": base64.b64encode(raw).decode(),
            "has_body": "Content-Length" in self.headers or "Transfer-Encoding" in self.headers,
        })
        holds.wait(holds.http(self.command, path))
        if controls.silent:
            return self.stay_silent()
        if controls.take_redirect():
            hop = int(self.path.rsplit("hop=", 1)[1]) + 1 if "hop=" in self.path else 1
            return self.send(302, b"", "text/plain", [("Location", "%s?hop=%d" % (path, hop))])
        reply = controls.take_reply(self.command, path)
        if reply is not None:
            return self.canned(reply)
        self.api(path, raw)

    def canned(self, reply):
        time.sleep(reply.get("pause_s", 0))
        body = reply.get("body", "").encode() * reply.get("repeat", 1)
        cut = reply.get("truncate")
        self.send_response(reply.get("status", 200))
        self.send_header("Content-Type", reply.get("content_type", "application/json"))
        if reply.get("undeclared"):
            self.send_header("Connection", "close")
            self.close_connection = True
        else:
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if cut is None:
            try:
                return self.wfile.write(body)
            except (BrokenPipeError, ConnectionResetError):
                return None  # a client that stopped reading a flood
        # Fewer bytes than announced, then nothing more.
        self.wfile.write(body[:cut])
        self.wfile.flush()
        return self.stay_silent()

    def api(self, path, raw):
        device = self.server.device
        for method, pattern, handler, auth in COMPILED:
            match = pattern.match(path)
            if not match or method != self.command:
                continue
            if auth and not device.token_valid(self.headers.get("X-Token")):
                return self.envelope(401, False, "Token inválido")
            try:
                body = json.loads(raw) if raw else None
            except ValueError:
                return self.envelope(400, False, "JSON inválido")
            try:
                data = handler(device, match, body)
            except DeviceBusy:
                return self.send(500, "<html><body><h1>500 Internal Server Error</h1></body></html>", "text/html")
            except DeviceError as e:
                return self.envelope(400, False, str(e))
            return self.envelope(200, True, None, data)
        self.envelope(404, False, "Ruta desconocida")

    def control(self, path, raw):
        server, controls = self.server, self.server.controls
        if path == "/__sim/requests":
            return self.send(200, json.dumps(controls.recorded()))
        if path == "/__sim/clear":
            controls.clear()
            return self.send(200, "{}")
        if path == "/__sim/state":
            return self.send(200, json.dumps(server.device.snapshot()))
        if path == "/__sim/token":
            return self.send(200, json.dumps(server.device.login(server.device.password)["token"]))
        if path == "/__sim/info_modem":
            server.device.set_info_modem(json.loads(raw or b"null"))
            return self.send(200, "{}")
        if path == "/__sim/leds":
            server.device.set_leds(json.loads(raw or b"{}"))
            return self.send(200, "{}")
        if path == "/__sim/reset":
            controls.reset_behaviour()
            return self.send(200, "{}")
        if path == "/__sim/behaviour":
            return self.set_behaviour(json.loads(raw or b"{}"))
        if path == "/__sim/close":
            # Closed before the answer, so the caller may count on it at once.
            server.close()
            self.close_connection = True
            return self.send(200, "{}")
        wanted = json.loads(raw) if raw else {}
        for extra in EXTRA_CONTROLS:
            try:
                answer = extra(path, wanted)
            except (ValueError, LookupError) as e:
                return self.send(400, json.dumps({"error": str(e)}))
            if answer is not None:
                return self.send(200, json.dumps(answer))
        return self.send(404, '{"error":"unknown control"}')

    def set_behaviour(self, wanted):
        controls = self.server.controls
        with controls.lock:
            if "reply" in wanted:
                controls.reply = wanted["reply"]
                controls.reply_count = wanted.get("count")
                only = wanted.get("only")
                controls.reply_only = (only["method"], only["path"]) if only else None
            if "silent" in wanted:
                controls.silent = bool(wanted["silent"])
            if "redirect" in wanted:
                controls.redirects = wanted["redirect"]
        if "password" in wanted:
            with self.server.device.lock:
                self.server.device.password = wanted["password"]
        return self.send(200, "{}")


class RestServer(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True
    request_queue_size = 64  # many clients connect at once in tests

    def __init__(self, device, host, port):
        super().__init__((host, port), Handler)
        self.device = device
        self.controls = Controls()

    def close(self):
        self.shutdown()
        self.server_close()


def start(device, host, port, tls_cert=None):  # port 0: the system picks one (server.server_address)
    """Opens the listener at once (so a started process is ready as soon as it
    answers) and serves in a background thread; HTTPS when given a PEM file
    holding the key and the certificate."""
    server = RestServer(device, host, port)
    if tls_cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(tls_cert)
        # The handshake runs in the handler's thread, so a failing client blocks nobody.
        server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
    threading.Thread(target=server.serve_forever, name="rest", daemon=True).start()
    return server
