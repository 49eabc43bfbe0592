"""The download statuses a test has the device report in place of its own,
as a device whose status moves in its own way around a download does
(POST /__sim/ota_script):

  {"before": STATUS, "after": [[STATUS, MS], ...], "download_after_ms": MS}

"before" until the next update starts, then each step of "after" for its MS
(the last one held); a STATUS null is the device's own, "busy" a status read
answered HTTP 500 with an HTML page (over JSON-RPC {"error": "Ocupado"}),
as by a device busy checking or writing its flash. The device's own
download starts "download_after_ms" after the update's start. {} ends it."""

import time


class StatusScript:
    def __init__(self, wanted=None):
        wanted = wanted or {}
        self.before = wanted.get("before")
        self.after = wanted.get("after", [])
        self.download_delay_s = wanted.get("download_after_ms", 0) / 1000
        self.scripted = bool(wanted)
        self.started_at = None

    def start(self):
        """Marks an update's start; answers how long the device waits before downloading."""
        if self.scripted and self.started_at is None:
            self.started_at = time.monotonic()
        return self.download_delay_s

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
