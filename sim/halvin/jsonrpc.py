"""The device's JSON-RPC methods, whatever carries them (MQTT, Bluetooth LE,
a ThingsBoard server): handle(device, request) takes the request object
{"method", "params"} and returns the one reply object. Getters answer their
data, commands {"reply": "OK"}, refusals {"error": text}.

Test control (registered by the MQTT responder):
  POST /__sim/rpc_refuse  {"method": M[, "params": P], "error": TEXT}
                          the next M (with params P, when given) answers {"error": TEXT}
A call's answer may also be held (holds.py: {"rpc": METHOD})."""

import json

from . import holds
from .device import DeviceError

# (method, params as JSON or None for any) -> the error text of its next reply
refusals = {}


def control(path, wanted):
    if path != "/__sim/rpc_refuse":
        return None
    params = json.dumps(wanted["params"], sort_keys=True) if "params" in wanted else None
    refusals[(wanted["method"], params)] = wanted["error"]
    return {}


def refusal(request):
    method = request["method"]
    for key in ((method, json.dumps(request.get("params"), sort_keys=True)), (method, None)):
        if key in refusals:
            return refusals.pop(key)
    return None


OK = {"reply": "OK"}


def login(device, password):
    device.login(password)  # raises DeviceError("Contraseña incorrecta")


def sync_time(device, p):
    device.sync_time(**{k: p[k] for k in ("year", "month", "day", "hour", "minute", "second")})


# method -> handler(device, params) -> data, or None for a plain command
METHODS = {
    "login": login,
    "getStatus": lambda d, p: d.get_status(),
    "getIoStatus": lambda d, p: d.get_io_status(),
    "getSlaves": lambda d, p: d.get_slaves(),
    "getConfig": lambda d, p: d.get_config(p),
    "setConfig": lambda d, p: d.set_config(p),
    "setDout": lambda d, p: d.set_dout(p["number"], p["state"]),
    "scriptStop": lambda d, p: d.script_stop(),
    "scriptResume": lambda d, p: d.script_resume(),
    "changePassword": lambda d, p: d.change_password(p["actual"], p["next"], p["next"]),
    "getLogStatus": lambda d, p: d.log_status(),
    "getLogRange": lambda d, p: d.get_log(p["from"], p["count"]),
    "clearLog": lambda d, p: d.clear_log(),
    "resend_log": lambda d, p: d.resend_log(p),
    "getCrashLogStatus": lambda d, p: d.crash_log_status(),
    "getCrashLogRange": lambda d, p: d.get_crash_log(p["from"], p["count"]),
    "syncTime": sync_time,
    "debugVariables": lambda d, p: d.debug_variables(p),
    "debugWriteVariable": lambda d, p: d.debug_write_variable(p["address"], p["varType"], p["value"], p.get("bit")),
    "getDebugLog": lambda d, p: d.get_debug_log(p["from"]),
    "debugCommand": lambda d, p: d.debug_command(p["cmd"]),
    "startOta": lambda d, p: d.start_ota(p["url"]),
    "getOtaStatus": lambda d, p: d.ota_status(),
}


def handle(device, request):
    if not isinstance(request, dict) or not isinstance(request.get("method"), str):
        return {"error": "Petición inválida"}
    holds.wait(holds.rpc(request["method"]))
    handler = METHODS.get(request["method"])
    if handler is None:
        return {"error": "Método desconocido: %s" % request["method"]}
    refused = refusal(request)
    if refused is not None:
        return {"error": refused}
    try:
        data = handler(device, request.get("params"))
    except DeviceError as e:
        return {"error": str(e)}
    except (KeyError, TypeError, ValueError, IndexError, AttributeError):
        return {"error": "Parámetros inválidos"}
    return OK if data is None else data
