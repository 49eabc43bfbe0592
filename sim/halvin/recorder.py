"""What a service keeps for tests: the requests it received and the behaviour
tests asked of it, shared by its handler threads under one lock."""

import threading


class Recorder:
    def __init__(self):
        self.lock = threading.Lock()
        self.requests = []
        self.reset()

    def reset(self):
        """Back to normal behaviour; subclasses set their own fields here."""

    def record(self, entry):
        with self.lock:
            self.requests.append(entry)

    def recorded(self):
        with self.lock:
            return list(self.requests)

    def clear(self):
        with self.lock:
            self.requests = []

    def reset_behaviour(self):
        with self.lock:
            self.reset()
