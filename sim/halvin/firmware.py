"""The device's firmware download: given a URL (REST /api/v1/ota or the
legacy registers), it fetches the image over HTTP as the real device does,
keeping {active, written, total} up to date for /api/v1/ota/status. Test
controls on the REST listener:

  GET  /__sim/firmware   downloads so far, oldest first: {url, size, crc32, error}
  POST /__sim/ota_cut    {"at": BYTES}: the next download drops its connection
                         once BYTES of the image have arrived, as a device
                         whose link went down; its status stays at BYTES of the total

A download whose server cannot be reached leaves the status at 0 of 0, not
active, with the device's `error` text.
"""

import socket
import threading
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


class Downloads:
    def __init__(self):
        self.lock = threading.Lock()
        self.done = []
        self.cut_at = None

    def take_cut(self):
        with self.lock:
            cut, self.cut_at = self.cut_at, None
            return cut

    def fetch(self, device, url):
        """Runs in its own thread for each start of an update."""
        # A bytearray grows in place: appending to bytes copies the image each time.
        image, error = bytearray(), None
        cut = self.take_cut()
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
        return None


def start(device, _args):
    downloads = Downloads()
    device.ota_downloader = downloads.fetch
    rest.EXTRA_CONTROLS.append(downloads.control)
