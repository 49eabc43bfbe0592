"""The device's Modbus TCP server (functions 3, 4, 6 and 16), plus its test
controls under /__sim/modbus/ on the REST listener:

  GET  /__sim/modbus/requests   requests received, oldest first:
                                {transaction, protocol, unit, function, address, count, values}
  POST /__sim/modbus/clear      forget them
  POST /__sim/modbus/behaviour  {"exceptions": [{"code": N[, "function": F][, "address": A]}, ...]}
                                {"silent": true}   {"version": N}
                                {"pause": S}   S seconds between a response's MBAP header and its PDU
                                {"reply_header": {"transaction": T, "unit": U, "protocol": P}}   these in every
                                response's MBAP header instead of the request's transaction id and unit and
                                protocol 0, each optional ({}: back to those)
                                {"write_echo": {"address": A, "count": N}}   these in the reply to a write of
                                several registers instead of the request's ({}: back to those)
                                {"read_count": N}   N registers (byte count 2N) in the reply to every read,
                                whatever quantity was asked (null: back to that)
                                {"reply_function": F}   F as the function code of every response that is not
                                an exception (null: the request's)
                                {"reply_extra": N}   N zero bytes after every response's PDU, counted in its
                                MBAP length: a read's byte count then disagrees with the length (0: none)
  POST /__sim/modbus/reset      normal answers again (registers are kept)
  GET  /__sim/modbus/registers  the holding registers written so far, {address: value}

Input register 8 is the firmware version; writing 101 to the update control
register makes the device fetch the URL held in the registers before it, as
its firmware of that version lays them out.
"""

import socket
import socketserver
import struct
import threading
import time

from . import rest
from .recorder import Recorder

INPUT_REGISTER_COUNT = 164
HOLDING_REGISTER_COUNT = 20627
IR_FIRMWARE_VERSION = 8
MAX_READ = 125
MAX_WRITE = 123
URL_REGISTERS = 50
OTA_SOURCE_URL_WIFI = 101

ILLEGAL_FUNCTION = 1
ILLEGAL_DATA_ADDRESS = 2
ILLEGAL_DATA_VALUE = 3

# Firmware-update registers (ota_data, ota_ctrl) by the firmware's version range.
UPDATE_LAYOUT = [
    (3302, 3302, 28, 78),
    (3303, 0xFFFF, 30, 80),
]


def update_layout(version):
    for first, last, ota_data, ota_ctrl in UPDATE_LAYOUT:
        if first <= version <= last:
            return ota_data, ota_ctrl
    return None


def url_from_registers(words):
    raw = b"".join(struct.pack("<H", w) for w in words)
    return raw.split(b"\0", 1)[0].decode("utf-8", errors="replace")


class ModbusError(Exception):
    """An exception response; args[0] is its code."""


class Controls(Recorder):
    def reset(self):
        self.exceptions = []
        self.silent = False
        self.pause = 0
        self.reply_header = {}
        self.write_echo = {}
        self.read_count = None
        self.reply_function = None
        self.reply_extra = 0

    def forced_exception(self, request):
        with self.lock:
            for rule in self.exceptions:
                if all(rule.get(key, request[key]) == request[key] for key in ("function", "address")):
                    return rule["code"]
        return None


def decode(pdu):
    """The request's fields; values only for writes."""
    function = pdu[0] if pdu else 0
    request = {"function": function, "address": None, "count": None, "values": None}
    if function in (3, 4) and len(pdu) >= 5:
        request["address"], request["count"] = struct.unpack(">HH", pdu[1:5])
    elif function == 6 and len(pdu) >= 5:
        request["address"], value = struct.unpack(">HH", pdu[1:5])
        request["count"], request["values"] = 1, [value]
    elif function == 16 and len(pdu) >= 6:
        request["address"], request["count"], size = struct.unpack(">HHB", pdu[1:6])
        data = pdu[6:6 + size]
        request["values"] = [v for (v,) in struct.iter_unpack(">H", data[:len(data) // 2 * 2])]
    return request


class ModbusServer(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True
    request_queue_size = 64  # the default 5 drops connects of concurrent calls

    def __init__(self, device, host, port):
        super().__init__((host, port), Handler)
        self.device = device
        self.controls = Controls()
        self.holding = {}
        self.registers_lock = threading.Lock()
        self.control_paths = {
            "/__sim/modbus/requests": self.recorded,
            "/__sim/modbus/clear": self.clear,
            "/__sim/modbus/behaviour": self.set_behaviour,
            "/__sim/modbus/reset": self.reset,
            "/__sim/modbus/registers": self.registers,
        }

    # --- the register map -----------------------------------------------------

    def input_registers(self, address, count):
        if not 1 <= count <= MAX_READ:
            raise ModbusError(ILLEGAL_DATA_VALUE)
        if address + count > INPUT_REGISTER_COUNT:
            raise ModbusError(ILLEGAL_DATA_ADDRESS)
        with self.device.lock:
            values = list(self.device.ain) + [0] * (INPUT_REGISTER_COUNT - len(self.device.ain))
            values[IR_FIRMWARE_VERSION] = self.device.firmware_version
        return values[address:address + count]

    def holding_registers(self, address, count):
        if not 1 <= count <= MAX_READ:
            raise ModbusError(ILLEGAL_DATA_VALUE)
        if address + count > HOLDING_REGISTER_COUNT:
            raise ModbusError(ILLEGAL_DATA_ADDRESS)
        with self.registers_lock:
            return [self.holding.get(a, 0) for a in range(address, address + count)]

    def write(self, address, values):
        if address + len(values) > HOLDING_REGISTER_COUNT:
            raise ModbusError(ILLEGAL_DATA_ADDRESS)
        with self.registers_lock:
            for offset, value in enumerate(values):
                self.holding[address + offset] = value
        with self.device.lock:
            layout = update_layout(self.device.firmware_version)
        if layout and layout[1] in range(address, address + len(values)):
            self.start_code(layout, self.holding[layout[1]])

    def start_code(self, layout, code):
        if code != OTA_SOURCE_URL_WIFI:
            return
        ota_data = layout[0]
        with self.registers_lock:
            words = [self.holding.get(a, 0) for a in range(ota_data, ota_data + URL_REGISTERS)]
        self.device.start_ota(url_from_registers(words))

    def answer(self, pdu):
        """The response PDU to one request PDU, as the controls bend it."""
        reply = self.own_answer(pdu)
        with self.controls.lock:
            function, extra = self.controls.reply_function, self.controls.reply_extra
        if function is not None and not reply[0] & 0x80:
            reply = bytes([function]) + reply[1:]
        return reply + bytes(extra)

    def own_answer(self, pdu):
        """The response PDU to one request PDU."""
        request = decode(pdu)
        function = request["function"]
        try:
            forced = self.controls.forced_exception(request)
            if forced is not None:
                raise ModbusError(forced)
            if request["address"] is None:
                raise ModbusError(ILLEGAL_FUNCTION if function not in (3, 4, 6, 16) else ILLEGAL_DATA_VALUE)
            if function in (3, 4):
                read = self.input_registers if function == 4 else self.holding_registers
                values = read(request["address"], request["count"])
                with self.controls.lock:
                    forced = self.controls.read_count
                if forced is not None:
                    values = (values * forced)[:forced]
                return struct.pack(">BB%dH" % len(values), function, 2 * len(values), *values)
            if function == 16 and not (1 <= request["count"] <= MAX_WRITE
                                       and len(request["values"]) == request["count"] == pdu[5] // 2):
                raise ModbusError(ILLEGAL_DATA_VALUE)
            self.write(request["address"], request["values"])
            return self.echo(request) if function == 16 else pdu[:5]
        except ModbusError as e:
            return struct.pack(">BB", function | 0x80, e.args[0] & 0xFF)

    def echo(self, request):
        """The reply to a write of several registers: its address and quantity."""
        with self.controls.lock:
            forced = dict(self.controls.write_echo)
        return struct.pack(">BHH", 16, forced.get("address", request["address"]), forced.get("count", request["count"]))

    # --- test controls ----------------------------------------------------------

    def control(self, path, body):
        """Answers a control request under /__sim/modbus/, or None when the path is not one."""
        handler = self.control_paths.get(path)
        return handler(body) if handler else None

    def recorded(self, _body):
        return self.controls.recorded()

    def clear(self, _body):
        self.controls.clear()
        return {}

    def set_behaviour(self, wanted):
        with self.controls.lock:
            if "exceptions" in wanted:
                self.controls.exceptions = list(wanted["exceptions"])
            if "silent" in wanted:
                self.controls.silent = bool(wanted["silent"])
            if "pause" in wanted:
                self.controls.pause = float(wanted["pause"])
            if "reply_header" in wanted:
                self.controls.reply_header = dict(wanted["reply_header"])
            if "write_echo" in wanted:
                self.controls.write_echo = dict(wanted["write_echo"])
            if "read_count" in wanted:
                self.controls.read_count = wanted["read_count"]
            if "reply_function" in wanted:
                self.controls.reply_function = wanted["reply_function"]
            if "reply_extra" in wanted:
                self.controls.reply_extra = int(wanted["reply_extra"])
        if "version" in wanted:
            with self.device.lock:
                self.device.firmware_version = int(wanted["version"])
        return {}

    def reset(self, _body):
        self.controls.reset_behaviour()
        return {}

    def registers(self, _body):
        with self.registers_lock:
            return {str(a): v for a, v in sorted(self.holding.items())}

    def close(self):
        self.shutdown()
        self.server_close()


def recv_exact(connection, size):
    data = b""
    while len(data) < size:
        chunk = connection.recv(size - len(data))
        if not chunk:
            return None
        data += chunk
    return data


class Handler(socketserver.BaseRequestHandler):
    def handle(self):
        server, connection = self.server, self.request
        try:
            while True:
                head = recv_exact(connection, 7)
                if head is None:
                    return
                transaction, protocol, length, unit = struct.unpack(">HHHB", head)
                pdu = recv_exact(connection, max(length - 1, 0))
                if pdu is None:
                    return
                server.controls.record(dict(decode(pdu), transaction=transaction, protocol=protocol, unit=unit))
                if server.controls.silent:
                    continue
                reply = server.answer(pdu)
                forced = server.controls.reply_header
                head = struct.pack(">HHHB", forced.get("transaction", transaction), forced.get("protocol", 0),
                                   len(reply) + 1, forced.get("unit", unit))
                if server.controls.pause:
                    connection.sendall(head)
                    time.sleep(server.controls.pause)
                    head = b""
                connection.sendall(head + reply)
        except (ConnectionError, socket.timeout):
            return


def serve(device, host, port=502):
    """Opens the listener at once and serves in a background thread."""
    server = ModbusServer(device, host, port)
    threading.Thread(target=server.serve_forever, name="modbus", daemon=True).start()
    return server


def add_arguments(parser):
    parser.add_argument("--firmware-version", type=int, help="firmware version reported in input register 8")


def start(device, args):
    if args.firmware_version is not None:
        with device.lock:
            device.firmware_version = args.firmware_version
    if args.modbus:
        rest.EXTRA_CONTROLS.append(serve(device, args.host).control)
