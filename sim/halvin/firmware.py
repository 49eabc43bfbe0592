"""The device's firmware download: given a URL (REST /api/v1/ota or the
legacy registers), it fetches the image over HTTP as the real device does,
keeping {active, written, total} up to date for the status on every
transport: `active` while a try downloads, `written` the bytes it has read,
`total` from the Content-Length. One update at a time: a newer one abandons
the one in progress. Test controls on the REST listener:

  GET  /__sim/firmware     each try so far, oldest first: {url, size, crc32, error}
  POST /__sim/ota_download how the next update's download reads the image, a
                           JSON object whose members download_script.py lists
                           (rate, pause, buffer, cut, stop_reading,
                           report_after_ms, end, retry_after_ms, tries, repeat,
                           after_all); {} ends a script not used yet
  POST /__sim/ota_cut      {"at": BYTES}: the same as ota_download {"cut": BYTES}
  POST /__sim/ota_script   statuses reported in place of the device's own
                           (status_script.py)

A download whose server cannot be reached leaves the status at 0 of 0, not
active, with the device's `error` text.
"""

import functools
import threading
import zlib

from . import rest
from .download_script import DownloadScript
from .image_download import Unreachable, Update, download
from .status_script import StatusScript

STARTING = {"active": True, "written": 0, "total": 0}


class Downloads:
    def __init__(self, device):
        self.device = device
        self.lock = threading.Lock()
        self.done = []
        self.next_script = DownloadScript({})
        self.current = None  # the Update in progress
        self.status_script = StatusScript()

    def scripted_status(self):
        with self.lock:
            status = self.status_script.reading()
            return status if status is None or isinstance(status, str) else dict(status)

    def set_status(self, update, status):
        """Sets the device's status, unless a newer update has taken over."""
        with self.lock:
            if self.current is update:
                with self.device.lock:
                    self.device.ota = dict(status)

    def report(self, update, **fields):
        """Changes members of the device's status, unless a newer update has taken over."""
        with self.lock:
            if self.current is update:
                with self.device.lock:
                    self.device.ota = {**self.device.ota, **fields}

    def begin(self):
        """A new update abandons the one in progress and takes the script."""
        update = Update()
        with self.lock:
            before, self.current = self.current, update
            script, self.next_script = self.next_script, DownloadScript({})
            delay_s = self.status_script.start()
        if before is not None:
            before.abandon()
        # The abandoned one may have reported since the update's start.
        self.set_status(update, STARTING)
        return update, script, delay_s

    def try_once(self, url, plan, update):
        report = functools.partial(self.report, update)
        try:
            return download(url, plan, report, update)
        except Unreachable as e:
            report(active=False, error=str(e))
            return bytearray(), str(e)
        except (OSError, ValueError) as e:
            report(active=False)
            return bytearray(), str(e)

    def fetch(self, _device, url):
        """Runs in its own thread for each start of an update."""
        update, script, delay_s = self.begin()
        if update.wait(delay_s):
            return
        number, plan = 1, script.plan(1)
        while plan is not None:
            image, error = self.try_once(url, plan, update)
            with self.lock:
                self.done.append({"url": url, "size": len(image), "crc32": zlib.crc32(image), "error": error})
            if update.abandoned.is_set():
                return
            number, retry_s = number + 1, plan.retry_after_s or 0
            plan = None if error is None else script.plan(number)
            if plan is not None:
                if update.wait(retry_s):
                    return
                self.set_status(update, STARTING)
        if script.after_all is not None:
            self.set_status(update, script.after_all)

    def control(self, path, body):
        scripts = {
            "/__sim/ota_download": lambda: DownloadScript(body),
            "/__sim/ota_cut": lambda: DownloadScript({"cut": body["at"]}),
        }
        with self.lock:
            if path == "/__sim/firmware":
                return list(self.done)
            if path in scripts:
                self.next_script = scripts[path]()
                return {}
            if path == "/__sim/ota_script":
                self.status_script = StatusScript(body)
                return {}
        return None


def start(device, _args):
    downloads = Downloads(device)
    device.ota_downloader = downloads.fetch
    device.scripted_ota = downloads.scripted_status
    rest.EXTRA_CONTROLS.append(downloads.control)
