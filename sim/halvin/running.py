"""How a simulator process tells it is ready and then lives until it is stopped."""

import signal
import sys


def announce_and_wait(ready_line):
    print(ready_line, flush=True)
    # Whoever started us may stop reading standard output after that line.
    sys.stdout = sys.stderr
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        signal.pause()
    except KeyboardInterrupt:
        pass
