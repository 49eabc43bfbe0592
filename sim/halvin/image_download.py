"""One try of the device's image download over HTTP: it connects, asks for
the image, reads the body as a TryPlan says (download_script.py) and ends the
connection as the plan says, reporting what it holds as it goes."""

import select
import socket
import struct
import threading
import time

CHUNK = 4096
TIMEOUT_S = 30
# The longest a device holds a connection it no longer reads: past any
# server's six minutes.
HOLD_LIMIT_S = 400
# A rate-limited device reads this often, so that its count moves smoothly.
READS_PER_S = 50


def split_url(url):
    """(host, port, path) of "http://host[:port]/path", the path taken as it is:
    like the device, it sends spaces and the like unescaped."""
    if not url.startswith("http://"):
        raise ValueError("unsupported URL: %r" % url)
    authority, _, path = url[len("http://"):].partition("/")
    host, _, port = authority.rpartition(":") if ":" in authority else (authority, "", "80")
    return host, int(port), "/" + path


class Unreachable(OSError):
    """The image's server could not be reached: the device reports it in its status."""


class Update:
    """The device's update in progress; a newer one abandons it, which ends
    its waits and unblocks its reads at once."""

    def __init__(self):
        self.abandoned = threading.Event()
        self.lock = threading.Lock()
        self.connection = None

    def wait(self, seconds):
        """Waits `seconds`; answers whether the update was abandoned meanwhile."""
        return self.abandoned.wait(seconds)

    def hold(self, connection):
        with self.lock:
            self.connection = connection
            if self.abandoned.is_set():
                connection.shutdown(socket.SHUT_RDWR)

    def abandon(self):
        with self.lock:
            self.abandoned.set()
            if self.connection is not None:
                try:
                    self.connection.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass  # already closed


def connect(host, port, receive_buffer):
    connection = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    if receive_buffer:
        connection.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, receive_buffer)
    connection.settimeout(TIMEOUT_S)
    try:
        connection.connect((host, port))
    except OSError as e:
        connection.close()
        raise Unreachable("No se pudo conectar a %s:%d" % (host, port)) from e
    return connection


def read_head(connection):
    """The response head's Content-Length. Reads the head alone, so that every
    body byte is counted when the device reads it."""
    head = bytearray()
    while True:
        peeked = connection.recv(CHUNK, socket.MSG_PEEK)
        if not peeked:
            raise ConnectionError("connection closed before the response head")
        tail = head[-3:]
        found = (tail + peeked).find(b"\r\n\r\n")
        head += connection.recv(len(peeked) if found < 0 else found + 4 - len(tail))
        if found >= 0:
            break
    for line in head.split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            return int(value)
    return 0


class Pace:
    """When a device reading `rate` bytes a second has its next bytes due."""

    def __init__(self, rate):
        self.rate = rate
        self.start = time.monotonic()
        self.piece = CHUNK if rate is None else max(1, min(CHUNK, rate // READS_PER_S))

    def due(self, count):
        """When the bytes after the first `count` may be read."""
        return self.start + (0 if self.rate is None else count / self.rate)

    def hold(self, count, seconds):
        """The bytes after the first `count` wait `seconds` from now."""
        self.start += time.monotonic() + seconds - self.due(count)

    def delay(self, count):
        return max(0.0, self.due(count) - time.monotonic())


def read_body(connection, plan, total, body, report, update):
    """Reads the body into `body` up to the plan's last byte (less when the
    server closes first or the update is abandoned), reporting each count."""
    last = plan.last_byte(total)
    pause_at = plan.pause_at if plan.pause_at is not None and plan.pause_at < last else None
    pace = Pace(plan.rate)
    while len(body) < last:
        if len(body) == pause_at:
            pause_at = None
            pace.hold(len(body), plan.pause_s)
        if update.wait(pace.delay(len(body))):
            return
        stop = last if pause_at is None else pause_at
        chunk = connection.recv(min(pace.piece, stop - len(body)))
        if not chunk:
            return
        body += chunk
        report(written=len(body))


def close_orderly(connection, _update=None):
    connection.close()


def close_with_reset(connection, _update=None):
    connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    connection.close()


def close_once_the_server_has(connection, update):
    """Keeps the connection, unread, until the server closes it, the update is
    abandoned or HOLD_LIMIT_S pass."""
    poller = select.poll()
    poller.register(connection, select.POLLRDHUP)
    give_up = time.monotonic() + HOLD_LIMIT_S
    while not update.abandoned.is_set() and time.monotonic() < give_up and not poller.poll(200):
        pass
    connection.close()


def leave_open(connection, update):
    """Like a link that dropped: the server still sees the connection, while
    the try is over for the device, which may try again beside it."""
    threading.Thread(target=close_once_the_server_has, args=(connection, update), daemon=True).start()


# How the connection ends once the device has every byte (or reported its stop).
ENDINGS = {"close": close_orderly, "reset": close_with_reset, "open": leave_open}


def download(url, plan, report, update):
    """One try; answers the body bytes read and the try's error (None when
    it took the whole image). `report(**fields)` updates the device's status."""
    host, port, path = split_url(url)
    connection = connect(host, port, plan.buffer)
    update.hold(connection)
    body, total = bytearray(), 0
    try:
        request = "GET %s HTTP/1.1\r\nHost: %s:%d\r\nConnection: close\r\n\r\n" % (path, host, port)
        connection.sendall(request.encode())
        total = read_head(connection)
        report(active=True, written=0, total=total)
        read_body(connection, plan, total, body, report, update)
    except OSError as e:
        report(active=False)
        connection.close()
        return body, str(e)
    stopped = len(body) == plan.stop_reading and len(body) < total
    if stopped:
        update.wait(HOLD_LIMIT_S if plan.report_after_s is None else plan.report_after_s)
    if plan.check_error is not None and len(body) == total:
        if update.wait(plan.check_s):
            return body, None
        report(error=plan.check_error)
    report(active=False)
    if len(body) < total and not stopped:
        close_with_reset(connection)  # a cut, or an update abandoned
    else:
        ENDINGS[plan.end](connection, update)
    return body, None if len(body) == total else "download cut at %d of %d bytes" % (len(body), total)
