"""A loopback address of the caller's own: drawn at random from 127.0.0.0/8
(outside 127.0.0.0/16) and checked free by binding each of the ports on it,
so that two simulated devices, or two test runs, never meet."""

import random
import socket


def bindable(host, port):
    with socket.socket() as s:
        try:
            s.bind((host, port))
            return True
        except OSError:
            return False


def own_loopback(ports=(80, 502)):
    for _ in range(100):
        host = "127.%d.%d.%d" % (random.randint(1, 254), random.randint(0, 255), random.randint(1, 254))
        if all(bindable(host, port) for port in ports):
            return host
    raise RuntimeError("no free loopback address")
