"""How a test scripts the device's reading of the next update's image, as
POST /__sim/ota_download sets it. Every member is optional:

  rate            bytes per second it reads, in small reads spread in time
                  (unlimited when absent)
  pause           {"at": BYTES, "ms": MS}: stops reading for MS once BYTES were read
  buffer          the socket's receive buffer (SO_RCVBUF, set before connecting):
                  the kernel acknowledges bytes the device has not read
  cut             BYTES: resets the connection once BYTES were read
  stop_reading    BYTES: reads no more once BYTES were read; the status shows it
                  active at BYTES until report_after_ms
  report_after_ms MS: MS after it stopped reading the status reads active false,
                  BYTES of total, and the connection ends as `end` says (without
                  it the device holds on until a newer update)
  check           {"ms": MS, "error": TEXT}: once every byte was read, the status
                  stays active at the whole image for MS while it checks it,
                  then reads active false with `error` TEXT (it refused the image)
  end             once every byte was read (or the stop reported): "close" (an
                  orderly close, the default), "reset" (at once), "open" (left
                  open, unread, until the server closes it, as by a link that
                  dropped: the try is over, and a retry connects beside it)
  retry_after_ms  MS: a try that did not take the whole image is followed, MS
                  later, by another to the same URL
  tries           entries for the 2nd, 3rd, ... try. A further try keeps the
                  first one's rate, buffer, end and retry_after_ms; cut, pause,
                  stop_reading, report_after_ms and check happen only where its entry
                  says. An entry's members replace the kept ones; past the list's
                  end a try follows the last entry; without a list a further try
                  takes the whole image
  repeat          tries in all (default: one for each entry of `tries` more than
                  the first, or two with retry_after_ms alone); the tries end at
                  the first that takes the whole image
  after_all       the status once the tries are over, e.g.
                  {"active": false, "written": 0, "total": 0}
"""

from dataclasses import dataclass
from typing import Optional

ENDS = ("close", "reset", "open")
# Kept from the first try by every further one: they belong to the device and
# its link. The others are events of one try.
KEPT = ("rate", "buffer", "end", "retry_after_ms")
TRY_MEMBERS = KEPT + ("pause", "cut", "stop_reading", "report_after_ms", "check")
SCRIPT_MEMBERS = TRY_MEMBERS + ("tries", "repeat", "after_all")


@dataclass(frozen=True)
class TryPlan:
    """How one try reads the image; byte counts are of the image's body."""
    rate: Optional[int] = None
    pause_at: Optional[int] = None
    pause_s: float = 0
    buffer: Optional[int] = None
    cut: Optional[int] = None
    stop_reading: Optional[int] = None
    report_after_s: Optional[float] = None
    end: str = "close"
    retry_after_s: Optional[float] = None
    check_s: float = 0
    check_error: Optional[str] = None

    def last_byte(self, total):
        """Where its reading stops: the whole image, a cut or a stop."""
        return min(n for n in (total, self.cut, self.stop_reading) if n is not None)


def count(members, name, minimum=0):
    value = members.get(name)
    if value is not None and (not isinstance(value, int) or isinstance(value, bool) or value < minimum):
        raise ValueError("%s: a whole number from %d wanted, got %r" % (name, minimum, value))
    return value


def seconds(members, name):
    ms = count(members, name)
    return None if ms is None else ms / 1000


def try_plan(members):
    unknown = set(members) - set(TRY_MEMBERS)
    if unknown:
        raise ValueError("unknown members of a try: %s" % ", ".join(sorted(unknown)))
    pause = members.get("pause") or {}
    if not isinstance(pause, dict) or (pause and set(pause) != {"at", "ms"}):
        raise ValueError('pause: {"at": BYTES, "ms": MS} wanted, got %r' % (pause,))
    check = members.get("check") or {}
    if not isinstance(check, dict) or (check and (set(check) != {"ms", "error"} or not isinstance(check["error"], str))):
        raise ValueError('check: {"ms": MS, "error": TEXT} wanted, got %r' % (check,))
    end = members.get("end", "close")
    if end not in ENDS:
        raise ValueError("end: one of %s wanted, got %r" % (", ".join(ENDS), end))
    return TryPlan(rate=count(members, "rate", 1), pause_at=count(pause, "at"), pause_s=seconds(pause, "ms") or 0,
                   buffer=count(members, "buffer", 1), cut=count(members, "cut"),
                   stop_reading=count(members, "stop_reading"), report_after_s=seconds(members, "report_after_ms"),
                   end=end, retry_after_s=seconds(members, "retry_after_ms"),
                   check_s=seconds(check, "ms") or 0, check_error=check.get("error"))


class DownloadScript:
    """The tries of one update's download, as the control's JSON object says."""

    def __init__(self, wanted):
        if not isinstance(wanted, dict):
            raise ValueError("a JSON object wanted")
        unknown = set(wanted) - set(SCRIPT_MEMBERS)
        if unknown:
            raise ValueError("unknown members: %s" % ", ".join(sorted(unknown)))
        first = {k: v for k, v in wanted.items() if k in TRY_MEMBERS}
        entries = wanted.get("tries") or []
        if not isinstance(entries, list) or not all(isinstance(e, dict) for e in entries):
            raise ValueError("tries: a list of objects wanted")
        kept = {k: v for k, v in first.items() if k in KEPT}
        self.plans = [try_plan(first)] + [try_plan({**kept, **entry}) for entry in entries]
        self.endless_list = bool(entries)
        default = len(self.plans) if entries else (2 if "retry_after_ms" in wanted else 1)
        self.tries = count(wanted, "repeat", 1) or default
        self.after_all = wanted.get("after_all")
        if self.after_all is not None and not isinstance(self.after_all, dict):
            raise ValueError("after_all: a status object wanted")

    def plan(self, number):
        """How try `number` (1, 2, ...) reads, or None when there is no such try."""
        if number > self.tries:
            return None
        if number <= len(self.plans):
            return self.plans[number - 1]
        if self.endless_list:
            return self.plans[-1]
        return whole_image_like(self.plans[0])


def whole_image_like(first):
    """A further try without an entry: the first one's device and link, no event."""
    return TryPlan(rate=first.rate, buffer=first.buffer, end=first.end, retry_after_s=first.retry_after_s)


PLAIN = DownloadScript({})
