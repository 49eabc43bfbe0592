"""Answers held on demand, so that a test plays a slow device or server
without sleeping: the request arrives and is recorded, and its answer waits
until the test lets it go (at most HOLD_LIMIT_S).

  POST /__sim/hold     {"method": M, "path": P}: HTTP requests M P, on the REST API or the ThingsBoard server
                       {"rpc": METHOD}: JSON-RPC calls of METHOD, whatever carries them
                       from now on each such request waits, unanswered;
                       with "after": N the first N of them are answered as usual
  GET  /__sim/held     {"waiting": N}: the requests waiting now
  POST /__sim/release  nothing is held any more; the waiting requests are answered as usual
"""

import threading

HOLD_LIMIT_S = 120

_changed = threading.Condition()
# key -> how many more requests pass before they are held
_held = {}
_waiting = 0


def http(method, path):
    return ("http", method, path)


def rpc(method):
    return ("rpc", method)


def wait(key):
    """Returns once `key` is not held (or after HOLD_LIMIT_S)."""
    global _waiting
    with _changed:
        if key not in _held:
            return
        if _held[key] > 0:
            _held[key] -= 1
            return
        _waiting += 1
        _changed.wait_for(lambda: key not in _held, HOLD_LIMIT_S)
        _waiting -= 1


def holding(key):
    """True when a request of `key` arriving now would wait."""
    with _changed:
        return _held.get(key) == 0


def control(path, wanted):
    """A rest.EXTRA_CONTROLS entry."""
    with _changed:
        if path == "/__sim/hold":
            key = rpc(wanted["rpc"]) if "rpc" in wanted else http(wanted["method"], wanted["path"])
            _held[key] = int(wanted.get("after", 0))
            return {}
        if path == "/__sim/held":
            return {"waiting": _waiting}
        if path == "/__sim/release":
            _held.clear()
            _changed.notify_all()
            return {}
    return None
