"""Calls a test control of the simulated BlueZ (transports/testing/bluez_halvin.py).

/usr/bin/python3 bluez_control.py BUS_ADDRESS METHOD [ARG ...]: calls METHOD of
org.bluez.Mock on / with the text arguments and prints its answer, if any.
METHOD "ready" waits, at most 10 s, until the simulated BlueZ owns its name."""

import sys
import time

import dbus


def main(address, method, *args):
    bus = dbus.bus.BusConnection(address)
    if method == "ready":
        deadline = time.monotonic() + 10
        while not bus.name_has_owner("org.bluez"):
            if time.monotonic() > deadline:
                sys.exit("the simulated BlueZ did not start")
            time.sleep(0.05)
        return
    answer = bus.get_object("org.bluez", "/").get_dbus_method(method, "org.bluez.Mock")(*args, timeout=5)
    if answer is not None:
        print(answer)


if __name__ == "__main__":
    main(*sys.argv[1:])
