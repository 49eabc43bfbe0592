"""python3 -m halvin [--host 127.X.Y.Z] [--port N] [--password P] [--modbus] [--mqtt HOST:PORT --topic T]
                   [--thingsboard HOST:PORT]

Starts the simulated device: its REST API always, the other services when
their module is present and their flag asks for them. Without --host it takes
a free loopback address of its own. Prints one line
"halvin ready HOST:PORT" (the REST address) when everything listens, then runs until killed."""

import argparse
import importlib

from . import rest
from .device import Device
from .own_loopback import own_loopback
from .running import announce_and_wait

# Services other than REST, each in its own module of this package exposing
# start(device, args) and, optionally, add_arguments(parser). A module that
# is not there yet is skipped. Register new services here.
OPTIONAL_SERVICES = [
    "modbus",   # Modbus TCP on port 502 of --host, legacy firmware download (--modbus)
    "mqtt_responder",  # JSON-RPC over MQTT (--mqtt HOST:PORT --topic T)
    "thingsboard",  # ThingsBoard-like server in front of this device (--thingsboard HOST:PORT)
    "firmware", # firmware download for /api/v1/ota and the legacy registers (sets device.ota_downloader)
]


def load_services():
    services = []
    for name in OPTIONAL_SERVICES:
        try:
            services.append(importlib.import_module("." + name, __package__))
        except ModuleNotFoundError as e:
            if e.name != __package__ + "." + name:
                raise
    return services


def main(argv=None):
    parser = argparse.ArgumentParser(prog="halvin", description="Simulated Halvin device")
    parser.add_argument("--host", help="loopback address to listen on (default: a free one of its own)")
    parser.add_argument("--port", type=int, default=80, help="REST API port (0: any free port)")
    parser.add_argument("--password", default="admin", help="device password")
    parser.add_argument("--tls-cert", metavar="PEM", help="serve the REST API over HTTPS with this key and certificate")
    parser.add_argument("--modbus", action="store_true", help="serve Modbus TCP on port 502")
    parser.add_argument("--mqtt", metavar="HOST:PORT", help="answer JSON-RPC through this broker")
    parser.add_argument("--topic", help="JSON-RPC request topic")
    services = load_services()
    for service in services:
        if hasattr(service, "add_arguments"):
            service.add_arguments(parser)
    args = parser.parse_args(argv)

    if not args.host:
        args.host = own_loopback([args.port] + ([502] if args.modbus else []))
    device = Device(password=args.password)
    server = rest.start(device, args.host, args.port, args.tls_cert)
    for service in services:
        service.start(device, args)
    announce_and_wait("halvin ready %s:%d" % server.server_address[:2])


if __name__ == "__main__":
    main()
