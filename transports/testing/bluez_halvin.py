"""dbusmock template: BlueZ (the bluez5 template) plus simulated Halvin
peripherals with the GATT service 0xABF0, its Modbus characteristic 0xABF1
and its JSON-RPC characteristic 0xABF2, answered by the simulated device's
JSON-RPC handler (sim/halvin/jsonrpc.py).

Test controls on /, interface org.bluez.Mock:
  AddHalvin(adapter, address, options_json) -> device path
      options: {"name": text or null (no Name property), "modbus": bool,
                "rpc": bool, "connect_error": text, "error_name": D-Bus error name,
                "services": "held" (connected, its services resolved only by ResolveServices)}
  ResolveServices(address)   resolves the services of a device held connected with them unresolved
  SetReplyBehaviour(address, behaviour_json)   how 0xABF2 answers from now on:
      {"split": [n, ...]}  cut the reply frame into notifications of these sizes
      {"raw": [hex, ...]}  send these notifications instead of the reply
      {"extra": hex}       bytes after the frame, in its last notification
      {"noise": true}      a 0xABF1 notification before each piece
      {"pieces": n}        send only the first n pieces ...
      {"then": "disconnect"} ... and then drop the link
      {"silent": true}     never answer
      {"delay_ms": n}      answer n ms after the request is complete
      {"hold": true}       answer nothing until Release
  Release(address)     answers the held requests and holds no more
  Writes(address) -> json  [{"size": n, "type": t}, ...] of every 0xABF2 write
  Links(address) -> json   ["connect", "disconnect", ...]: the link going up and down so far (Connect,
                           Disconnect, or the device dropping it)
  Requests(address) -> json  the JSON requests the device received
  Replies(address) -> int    the replies the device has sent so far
  State(address) -> json     the simulated device's whole state
"""

import json
import os
import struct
import sys

import dbus
from gi.repository import GLib

from dbusmock import OBJECT_MANAGER_IFACE, mockobject
from dbusmock.templates import bluez5
from dbusmock.templates.bluez5 import *  # noqa: F401,F403  the bluez5 template's methods and names

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "sim"))
from halvin import jsonrpc  # noqa: E402
from halvin.device import Device  # noqa: E402

GATT_SERVICE_IFACE = "org.bluez.GattService1"
GATT_CHRC_IFACE = "org.bluez.GattCharacteristic1"
SERVICE_UUID = "0000abf0-0000-1000-8000-00805f9b34fb"
MODBUS_UUID = "0000abf1-0000-1000-8000-00805f9b34fb"
RPC_UUID = "0000abf2-0000-1000-8000-00805f9b34fb"
NOTIFY_SIZE = 180  # a typical negotiated MTU's payload


def load(mock, parameters):
    bluez5.load(mock, parameters)


def device_path(adapter, address):
    return "/org/bluez/%s/dev_%s" % (adapter, address.replace(":", "_").upper())


def emit_added(path, interface, properties):
    mockobject.objects["/"].EmitSignal(OBJECT_MANAGER_IFACE, "InterfacesAdded", "oa{sa{sv}}",
                                       [dbus.ObjectPath(path), {interface: properties}])


def set_props(obj, interface, changes):
    for key, value in changes.items():
        obj.props[interface][key] = value
    obj.EmitSignal(dbus.PROPERTIES_IFACE, "PropertiesChanged", "sa{sv}as", [interface, changes, []])


def halvin_connect(device):
    device.halvin_links.append("connect")
    if device.halvin_connect_error:
        message, name = device.halvin_connect_error
        raise dbus.exceptions.DBusException(message, name=name)
    set_props(device, bluez5.DEVICE_IFACE, {"Connected": dbus.Boolean(True, variant_level=1)})
    if not device.halvin_services_held:
        resolve_services(device)


def resolve_services(device):
    set_props(device, bluez5.DEVICE_IFACE, {"ServicesResolved": dbus.Boolean(True, variant_level=1)})


def halvin_disconnect(device):
    device.halvin_links.append("disconnect")
    set_props(device, bluez5.DEVICE_IFACE, {"ServicesResolved": dbus.Boolean(False, variant_level=1),
                                            "Connected": dbus.Boolean(False, variant_level=1)})


def start_notify(chrc):
    set_props(chrc, GATT_CHRC_IFACE, {"Notifying": dbus.Boolean(True, variant_level=1)})


def notify(chrc, value):
    set_props(chrc, GATT_CHRC_IFACE, {"Value": dbus.Array([dbus.Byte(b) for b in value], signature="y",
                                                           variant_level=1)})


def frame(payload):
    return struct.pack("<I", len(payload)) + payload


class Peripheral:
    """The device side of one simulated Halvin: request reassembly and reply pieces."""

    def __init__(self, path):
        self.path = path
        self.device = Device()
        self.behaviour = {}
        self.pending = b""
        self.writes = []
        self.requests = []
        self.held = []
        self.replies = 0

    def written(self, chrc, value, options):
        self.writes.append({"size": len(value), "type": str(options.get("type", ""))})
        self.pending += bytes(value)
        if len(self.pending) < 4:
            return
        (length,) = struct.unpack("<I", self.pending[:4])
        if len(self.pending) < 4 + length:
            return
        text, self.pending = self.pending[4:4 + length], self.pending[4 + length:]
        request = json.loads(text.decode("utf-8"))
        self.requests.append(request)
        if self.behaviour.get("silent"):
            return
        if self.behaviour.get("hold"):
            self.held.append((chrc, request))
            return
        pieces = self.pieces(request)
        delay = int(self.behaviour.get("delay_ms", 0))
        if delay:
            GLib.timeout_add(delay, lambda: self.send(chrc, pieces) and False)
        else:
            self.send(chrc, pieces)

    def pieces(self, request):
        if "raw" in self.behaviour:
            return [bytes.fromhex(piece) for piece in self.behaviour["raw"]]
        reply = json.dumps(jsonrpc.handle(self.device, request), ensure_ascii=False, separators=(",", ":"))
        data = frame(reply.encode("utf-8")) + bytes.fromhex(self.behaviour.get("extra", ""))
        sizes = list(self.behaviour.get("split", []))
        pieces = []
        while data:
            size = sizes.pop(0) if sizes else NOTIFY_SIZE
            pieces.append(data[:size])
            data = data[size:]
        return pieces[:self.behaviour.get("pieces", len(pieces))]

    def send(self, chrc, pieces):
        self.replies += 1
        modbus = mockobject.objects.get(self.path + "/service0010/char0011")
        for piece in pieces:
            if self.behaviour.get("noise") and modbus is not None:
                notify(modbus, b"\x01\x04\x02\x00\x00")
            notify(chrc, piece)
        if self.behaviour.get("then") == "disconnect":
            halvin_disconnect(mockobject.objects[self.path])
        return True


PERIPHERALS = {}


def add_characteristic(mock, service_path, handle, uuid, write=None):
    path = "%s/char%04x" % (service_path, handle)
    properties = {
        "UUID": dbus.String(uuid, variant_level=1),
        "Service": dbus.ObjectPath(service_path, variant_level=1),
        "Flags": dbus.Array(["read", "write", "notify"], signature="s", variant_level=1),
        "Notifying": dbus.Boolean(False, variant_level=1),
        "Value": dbus.Array([], signature="y", variant_level=1),
    }
    mock.AddObject(path, GATT_CHRC_IFACE, properties, [
        ("StartNotify", "", "", start_notify),
        ("StopNotify", "", "", ""),
        ("ReadValue", "a{sv}", "ay", "ret = dbus.Array([], signature='y')"),
        ("WriteValue", "aya{sv}", "", write or ""),
    ])
    emit_added(path, GATT_CHRC_IFACE, properties)


@dbus.service.method(bluez5.BLUEZ_MOCK_IFACE, in_signature="sss", out_signature="s")
def AddHalvin(self, adapter, address, options_json):
    options = json.loads(options_json)
    path = device_path(adapter, address)
    properties = {
        "Address": dbus.String(address, variant_level=1),
        "AddressType": dbus.String("public", variant_level=1),
        "Alias": dbus.String(options.get("name") or address.replace(":", "-"), variant_level=1),
        "Adapter": dbus.ObjectPath("/org/bluez/" + adapter, variant_level=1),
        "Paired": dbus.Boolean(False, variant_level=1),
        "Connected": dbus.Boolean(False, variant_level=1),
        "ServicesResolved": dbus.Boolean(False, variant_level=1),
        "UUIDs": dbus.Array([SERVICE_UUID], signature="s", variant_level=1),
    }
    if options.get("name") is not None:
        properties["Name"] = dbus.String(options["name"], variant_level=1)
    self.AddObject(path, bluez5.DEVICE_IFACE, properties, [
        ("Connect", "", "", halvin_connect),
        ("Disconnect", "", "", halvin_disconnect),
    ])
    device = mockobject.objects[path]
    device.halvin_connect_error = (options["connect_error"], options.get("error_name", "org.bluez.Error.Failed")) \
        if "connect_error" in options else None
    device.halvin_links = []
    device.halvin_services_held = options.get("services") == "held"
    emit_added(path, bluez5.DEVICE_IFACE, properties)

    peripheral = PERIPHERALS[address] = Peripheral(path)
    service = path + "/service0010"
    service_properties = {
        "UUID": dbus.String(SERVICE_UUID, variant_level=1),
        "Device": dbus.ObjectPath(path, variant_level=1),
        "Primary": dbus.Boolean(True, variant_level=1),
    }
    self.AddObject(service, GATT_SERVICE_IFACE, service_properties, [])
    emit_added(service, GATT_SERVICE_IFACE, service_properties)
    if options.get("modbus", True):
        add_characteristic(self, service, 0x11, MODBUS_UUID)
    if options.get("rpc", True):
        add_characteristic(self, service, 0x14, RPC_UUID,
                           lambda chrc, value, options: peripheral.written(chrc, value, options))
    return path


@dbus.service.method(bluez5.BLUEZ_MOCK_IFACE, in_signature="ss", out_signature="")
def SetReplyBehaviour(self, address, behaviour_json):
    PERIPHERALS[address].behaviour = json.loads(behaviour_json)


@dbus.service.method(bluez5.BLUEZ_MOCK_IFACE, in_signature="s", out_signature="")
def Release(self, address):
    peripheral = PERIPHERALS[address]
    peripheral.behaviour.pop("hold", None)
    held, peripheral.held = peripheral.held, []
    for chrc, request in held:
        peripheral.send(chrc, peripheral.pieces(request))


@dbus.service.method(bluez5.BLUEZ_MOCK_IFACE, in_signature="s", out_signature="")
def ResolveServices(self, address):
    device = mockobject.objects[PERIPHERALS[address].path]
    if device.props[bluez5.DEVICE_IFACE]["Connected"]:
        resolve_services(device)


@dbus.service.method(bluez5.BLUEZ_MOCK_IFACE, in_signature="s", out_signature="s")
def Writes(self, address):
    return json.dumps(PERIPHERALS[address].writes)


@dbus.service.method(bluez5.BLUEZ_MOCK_IFACE, in_signature="s", out_signature="s")
def Links(self, address):
    return json.dumps(mockobject.objects[PERIPHERALS[address].path].halvin_links)


@dbus.service.method(bluez5.BLUEZ_MOCK_IFACE, in_signature="s", out_signature="s")
def Requests(self, address):
    return json.dumps(PERIPHERALS[address].requests)


@dbus.service.method(bluez5.BLUEZ_MOCK_IFACE, in_signature="s", out_signature="i")
def Replies(self, address):
    return PERIPHERALS[address].replies


@dbus.service.method(bluez5.BLUEZ_MOCK_IFACE, in_signature="s", out_signature="s")
def State(self, address):
    return json.dumps(PERIPHERALS[address].device.snapshot())
