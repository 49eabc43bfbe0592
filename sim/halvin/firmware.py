"""The device's firmware download: given a URL (REST /api/v1/ota or the
legacy registers), it fetches the image over HTTP as the real device does,
keeping {active, written, total} up to date for /api/v1/ota/status. Test
controls on the REST listener:

  GET  /__sim/firmware   downloads so far, oldest first: {url, size, crc32, error}
  POST /__sim/ota_cut    {"at": BYTES}: the next download drops its connection
                         once BYTES of the image have arrived, as a device
                         whose link went down; its status stays at BYTES of the total
  POST /__sim/ota_script {"before": STATUS, "after": [[STATUS, MS], ...], "download_after_ms": MS}:
                         the status reads answer STATUS in place of the device's
                         own: "before" until the next update starts, then each
                         step of "after" for its MS (the last one held); a
                         STATUS null is the device's own. The device's own
                         download starts "download_after_ms" after the start.
                         {} ends the script.

A download whose server cannot be reached leaves the status at 0 of 0, not
active, with the device's `error` text.
"""

import socket
import threading
import time
import zlib

from . import rest

CHUNK = 4096
TIMEOUT_S = 30


def split_url(url):
    """(host, port, path) of "http://host[:port]/path", the path taken as it is:
    like the device, it sends spaces and the like unescaped."""
    if not url.startswith("http://"):
        raise ValueError("unsupported URL: %r" % url)
    authority, _, path = url[len("http://"):].partition("/")
    host, _, port = authority.rpartition(":") if ":" in authority else (authority, "", "80")
    return host, int(port), "/" + path


def read_head(connection):
    """The response head's Content-Length, and the body bytes read with it."""
    data = bytearray()
    while b"\r\n\r\n" not in data:
        chunk = connection.recv(CHUNK)
        if not chunk:
            raise ConnectionError("connection closed before the response head")
        data += chunk
    head, _, body = data.partition(b"\r\n\r\n")
    length = 0
    for line in head.split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            length = int(value)
    return length, bytearray(body)


class Unreachable(OSError):
    """The image's server could not be reached: the device reports it in its status."""


def connect(host, port):
    try:
        return socket.create_connection((host, port), timeout=TIMEOUT_S)
    except OSError as e:
        raise Unreachable("No se pudo conectar a %s:%d" % (host, port)) from e


class StatusScript:
    """The statuses a test has the device report, as a device whose status
    moves in its own way around a download does."""

    def __init__(self, wanted=None):
        wanted = wanted or {}
        self.before = wanted.get("before")
        self.after = wanted.get("after", [])
        self.download_delay_s = wanted.get("download_after_ms", 0) / 1000
        self.scripted = bool(wanted)
        self.started_at = None

    def reading(self):
        """The scripted status now, or None for the device's own."""
        if self.started_at is None:
            return self.before
        elapsed_ms = (time.monotonic() - self.started_at) * 1000
        for status, ms in self.after:
            if ms is None or elapsed_ms < ms:
                return status
            elapsed_ms -= ms
        return self.after[-1][0] if self.after else None


class Downloads:
    def __init__(self):
        self.lock = threading.Lock()
        self.done = []
        self.cut_at = None
        self.script = StatusScript()

    def scripted_status(self):
        with self.lock:
            status = self.script.reading()
            return None if status is None else dict(status)

    def start_script(self):
        """Marks an update's start; answers how long the device waits before downloading."""
        with self.lock:
            if self.script.scripted and self.script.started_at is None:
                self.script.started_at = time.monotonic()
            return self.script.download_delay_s

    def take_cut(self):
        with self.lock:
            cut, self.cut_at = self.cut_at, None
            return cut

    def fetch(self, device, url):
        """Runs in its own thread for each start of an update."""
        # A bytearray grows in place: appending to bytes copies the image each time.
        image, error = bytearray(), None
        cut = self.take_cut()
        time.sleep(self.start_script())
        try:
            host, port, path = split_url(url)
            with connect(host, port) as connection:
                request = "GET %s HTTP/1.1\r\nHost: %s:%d\r\nConnection: close\r\n\r\n" % (path, host, port)
                connection.sendall(request.encode())
                total, image = read_head(connection)
                image = image[:cut]  # cut None keeps it whole
                with device.lock:
                    device.ota = {"active": True, "written": len(image), "total": total}
                while len(image) < total and len(image) != cut and (chunk := connection.recv(CHUNK)):
                    image += chunk
                    del image[len(image) if cut is None else cut:]
                    with device.lock:
                        device.ota["written"] = len(image)
            if len(image) < total:
                error = "download cut at %d of %d bytes" % (len(image), total)
        except Unreachable as e:
            error = str(e)
            with device.lock:
                device.ota["error"] = error
        except (OSError, ValueError) as e:
            error = str(e)
        with device.lock:
            device.ota["active"] = False
        with self.lock:
            self.done.append({"url": url, "size": len(image), "crc32": zlib.crc32(image), "error": error})

    def control(self, path, body):
        with self.lock:
            if path == "/__sim/firmware":
                return list(self.done)
            if path == "/__sim/ota_cut":
                self.cut_at = int(body["at"])
                return {}
            if path == "/__sim/ota_script":
                self.script = StatusScript(body)
                return {}
        return None


def start(device, _args):
    downloads = Downloads()
    device.ota_downloader = downloads.fetch
    device.scripted_ota = downloads.scripted_status
    rest.EXTRA_CONTROLS.append(downloads.control)
