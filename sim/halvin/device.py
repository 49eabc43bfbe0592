"""The simulated Halvin: its state and its operations, independent of the
transport that reaches it (REST, JSON-RPC, Modbus). Every operation takes and
returns plain Python values; a refusal raises DeviceError with the device's
own text. One lock guards the whole state, so transports may call from any
thread."""

import copy
import secrets
import threading
import time

FIRMWARE_VERSION = 5003
MODEL_DIN_V2 = 6
MODULE_RS485 = 3
MODULE_EMPTY = 15
MODEM_BG96 = 0
DIGITAL_COUNT = 14
ANALOG_COUNT = 8
SLAVE_COUNT = 32
DEBUG_CURSOR_NEWEST = 0xFFFFFFFF


class DeviceError(Exception):
    """A refusal of the device; str(error) is the text it answers."""


class DeviceBusy(DeviceError):
    """The device cannot answer now: over REST an HTTP 500 with an HTML page."""


# A scripted status that the device answers busy.
BUSY = "busy"


def default_sections():
    return {
        "wifi_ap": {"enabled": 1, "ssid": "Halvin-AP", "password": "halvin1234", "hide_ssid": 0},
        "wifi_sta": {"enabled": 1, "ethernet": 0, "ssid": "planta", "password": "secreto",
                     "use_static_ip": 0, "ip": "0.0.0.0", "subnet": "255.255.255.0", "gateway": "0.0.0.0"},
        "lora": {"on_at_startup": 0, "band": 0, "class": 0, "activation": 0, "appeui": "", "appkey": "",
                 "devaddr": "", "nwkskey": "", "appskey": "", "mask": 0, "datarate": 0, "adr": 0,
                 "txpower": 0, "confirm": 0},
        "modem": {"use_data": 1, "use_sms": 0, "use_gps": 0, "on_at_startup": 1, "network": 0, "pin": 0,
                  "apn": "internet", "user": "", "password": "", "lte_bands": 0, "accept_connections": 0},
        "mqtt": {"iface": 0, "format": 0, "uri": "mqtt://broker.local", "client_id": "halvin-1", "user": "",
                 "password": "", "telemetry_topic": "v1/telemetry", "attribute_topic": "v1/attributes",
                 "rpc_topic": "v1/rpc", "watchdog": 60, "certificate": ""},
        "ntp": {"iface": 0, "server": "pool.ntp.org", "timezone": -3},
        "serial": {"baud_rate_0": 2, "parity_0": 0, "baud_rate_1": 2, "parity_1": 0},
        "modbus": {"slave_id": 1, "tcp_port": 502, "gateway": 0},
        "sms": {"phones": [], "messages": [], "incoming": 0},
        "bluetooth": {"enabled": 1, "name": "Halvin", "pin": 7395},
        "io": dict({"analog_inputs_type": 0, "green_led": 0, "red_led": 0},
                   **{"debounce_input_%d" % n: 50 for n in range(DIGITAL_COUNT)}),
        "script": {"run": 0, "asm": "", "code": "", "crc": 0, "slaves": "", "queries": "", "named": "",
                   "calendar": "", "local_calendar": "", "enable_calendar": 0},
        "info": {"title": "Planta norte", "version": "1.0"},
    }


# Module name -> (sections a read returns, whether the read wraps them).
READ_SECTIONS = {
    "wifi": (["wifi_ap", "wifi_sta"], True),
    "bt": (["bluetooth"], False),
}
CONFIG_MODULES = ["wifi", "lora", "modem", "mqtt", "mqtt_cert", "ntp", "serial", "modbus", "sms", "bt",
                  "io", "script", "info"]


def crc16(data):
    crc = 0xFFFF
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc


class Device:
    def __init__(self, password="admin"):
        self.lock = threading.RLock()
        self.password = password
        self.tokens = set()
        self.firmware_version = FIRMWARE_VERSION
        self.model = MODEL_DIN_V2
        self.modules = {"ext0": MODULE_RS485, "ext1": MODULE_EMPTY}
        # The WAN module as the status reports it; None leaves it out.
        self.info_modem = {"module_type": MODEM_BG96, "status": 3, "imei": "860000000000001",
                           "imsi": "722000000000001", "signal": -71, "ip": 0}
        # LED states as the status reports them (1: on, 2-5: the blink patterns).
        self.leds = {"green": 1, "red": 0}
        self.sections = default_sections()
        self.din = [0] * DIGITAL_COUNT
        self.din[0] = 1
        self.dout = [0] * DIGITAL_COUNT
        self.ain = [4000, 12000, 0, 0, 0, 0, 0, 0]
        self.script_running = False
        self.clock_offset = 0.0
        self.synced = 0
        self.log = [self._log_entry(i, "temp", 21 + i, 1700000000 + 60 * i, 0x20) for i in range(3)]
        self.pending_count = 0
        self.crash_log = [{
            "sequence": 1, "unix_time": 1700000000, "repeat_count": 0, "last_unix_time": 1700000000,
            "reset_reason": "PANIC", "task_name": "script", "has_coredump": False, "pc": "0x400d1234",
            "backtrace": ["0x400d1234:0x3ffb1230", "0x400d5678:0x3ffb1250"], "fw_version": FIRMWARE_VERSION,
            "elf_sha256": "0123456789abcdef", "free_heap": 81234}]
        self.boot_count = 7
        self.debug_text = "Halvin %d listo\n" % FIRMWARE_VERSION
        self.debug_lost = 0
        self.variables = {}
        self.ota = {"active": False, "written": 0, "total": 0}
        self.ota_url = None
        # Set by a firmware-download service: called with the URL in a thread;
        # and the status a test scripted in place of this one (None: this one).
        self.ota_downloader = None
        self.scripted_ota = lambda: None

    # --- access ---------------------------------------------------------

    def login(self, password):
        with self.lock:
            if password != self.password:
                raise DeviceError("Contraseña incorrecta")
            token = secrets.token_hex(16)
            self.tokens.add(token)
            return {"token": token}

    def token_valid(self, token):
        with self.lock:
            return token in self.tokens

    def change_password(self, actual, new, repeated):
        with self.lock:
            if actual != self.password:
                raise DeviceError("Contraseña actual incorrecta")
            if new != repeated:
                raise DeviceError("Las contraseñas no coinciden")
            self.password = new

    # --- status and I/O ---------------------------------------------------

    def now(self):
        return int(time.time() + self.clock_offset)

    def get_status(self):
        with self.lock:
            return {
                "model": self.model,
                "version": self.firmware_version,
                "module": dict(self.modules),
                "battery": {"percentage": 87, "status": 1},
                "time": {"ts": time.strftime("%Y-%m-%d %H:%M:%S", time.gmtime(self.now())),
                         "synced": self.synced > 0, "sync_source": self.synced},
                "io": {"green_led_state": self.leds["green"], "red_led_state": self.leds["red"],
                       "green_led_config": self.sections["io"].get("green_led", 0),
                       "red_led_config": self.sections["io"].get("red_led", 0)},
                "mqtt_status": 0,
                "script_running": self.script_running,
                "script_crc": self.sections["script"].get("crc", 0),
                "info_sta": {"status": 3, "ip": 0x0A00A8C0, "mac": "24:6F:28:00:00:01", "signal": -58},
            } | ({"info_modem": copy.deepcopy(self.info_modem)} if self.info_modem is not None else {})

    def set_leds(self, states):
        with self.lock:
            self.leds.update({colour: int(states[colour]) for colour in ("green", "red") if colour in states})

    def set_info_modem(self, info):
        with self.lock:
            self.info_modem = copy.deepcopy(info)

    def get_io_status(self):
        with self.lock:
            return {"din": list(self.din), "dout": list(self.dout), "ain": list(self.ain),
                    "analog_inputs_type": self.sections["io"].get("analog_inputs_type", 0)}

    def set_dout(self, number, state):
        with self.lock:
            if not 0 <= number < DIGITAL_COUNT:
                raise DeviceError("Salida digital inexistente")
            self.dout[number] = 1 if state else 0

    def get_slaves(self):
        with self.lock:
            slaves = [None] * SLAVE_COUNT
            slaves[1] = {"iface": 1, "error": False}
            return slaves

    # --- configuration ----------------------------------------------------

    def get_config(self, module):
        with self.lock:
            if module not in CONFIG_MODULES:
                raise DeviceError("Módulo desconocido")
            if module == "mqtt_cert":
                return {"certificate": self.sections["mqtt"].get("certificate", "")}
            names, wrapped = READ_SECTIONS.get(module, ([module], False))
            if wrapped:
                return {name: copy.deepcopy(self.sections.get(name, {})) for name in names}
            return copy.deepcopy(self.sections.get(names[0], {}))

    def set_config(self, data):
        """Takes an object keyed by section name; each section is merged member by member."""
        if not isinstance(data, dict) or not all(isinstance(v, dict) for v in data.values()):
            raise DeviceError("Configuración inválida")
        with self.lock:
            for name, members in data.items():
                self.sections.setdefault(name, {}).update(copy.deepcopy(members))
                if name == "script" and "asm" in members:
                    self.sections["script"]["crc"] = crc16(str(members["asm"]).encode())

    # --- script -------------------------------------------------------------

    def script_stop(self):
        with self.lock:
            self.script_running = False

    def script_resume(self):
        with self.lock:
            self.script_running = True

    # --- event log ------------------------------------------------------------

    def _log_entry(self, index, name, value, unix_time, var_type):
        return {"index": index, "name": name, "value": value, "var_type": var_type, "unix_time": unix_time,
                "time": time.strftime("%d/%m/%Y %H:%M:%S", time.gmtime(unix_time))}

    def log_status(self):
        with self.lock:
            return {"total_count": len(self.log), "pending_count": self.pending_count}

    def _page(self, history, start, count):
        with self.lock:
            return {"entries": copy.deepcopy(getattr(self, history)[start:start + count])}

    def get_log(self, start, count):
        return self._page("log", start, count)

    def add_log(self, name, value, var_type=0x20):
        with self.lock:
            self.log.append(self._log_entry(len(self.log), name, value, self.now(), var_type))

    def clear_log(self):
        with self.lock:
            self.log = []
            self.pending_count = 0

    def import_log(self, reset, entries):
        if not isinstance(entries, list):
            raise DeviceError("Entradas inválidas")
        with self.lock:
            if reset:
                self.log = []
            for e in entries:
                self.log.append(self._log_entry(len(self.log), e.get("name", ""), e.get("parameter", 0),
                                                int(e.get("time", 0)), e.get("var_type", 0)))
            return {"imported": len(entries), "total_count": len(self.log)}

    def resend_log(self, count):
        with self.lock:
            self.pending_count = min(len(self.log), self.pending_count + count)

    # --- crash log --------------------------------------------------------

    def crash_log_status(self):
        with self.lock:
            return {"total_count": len(self.crash_log), "boot_count": self.boot_count}

    def get_crash_log(self, start, count):
        return self._page("crash_log", start, count)

    # --- clock ------------------------------------------------------------

    def sync_time(self, year, month, day, hour, minute, second):
        import calendar
        with self.lock:
            wanted = calendar.timegm((year, month, day, hour, minute, second, 0, 0, 0))
            self.clock_offset = wanted - time.time()
            self.synced = 2

    # --- debug console and variables ----------------------------------------

    def debug_print(self, text):
        with self.lock:
            self.debug_text += text

    def get_debug_log(self, start):
        with self.lock:
            end = len(self.debug_text.encode())
            if start == DEBUG_CURSOR_NEWEST or start > end:
                return {"text": "", "cursor": end, "lost": 0}
            lost, self.debug_lost = self.debug_lost, 0
            return {"text": self.debug_text.encode()[start:].decode(errors="replace"), "cursor": end, "lost": lost}

    def debug_command(self, cmd):
        self.debug_print("> %s\nOK\n" % cmd)

    def debug_variables(self, variables):
        if not isinstance(variables, list):
            raise DeviceError("Variables inválidas")
        with self.lock:
            values = []
            for v in variables:
                value = self.variables.get((bool(v.get("system")), v.get("address")), 0)
                bit = v.get("bit")
                values.append((int(value) >> bit) & 1 if bit is not None else value)
            return values

    def debug_write_variable(self, address, var_type, value, bit):
        with self.lock:
            key = (False, address)
            if bit is None:
                self.variables[key] = value
            else:
                old = int(self.variables.get(key, 0))
                self.variables[key] = old | (1 << bit) if value else old & ~(1 << bit)

    # --- firmware -----------------------------------------------------------

    def start_ota(self, url):
        with self.lock:
            self.ota_url = url
            self.ota = {"active": True, "written": 0, "total": 0}
            downloader = self.ota_downloader
        if downloader:
            threading.Thread(target=downloader, args=(self, url), daemon=True).start()

    def ota_status(self):
        scripted = self.scripted_ota()
        if scripted == BUSY:
            raise DeviceBusy("Ocupado")
        if scripted is not None:
            return scripted
        with self.lock:
            return dict(self.ota)

    def snapshot(self):
        """The whole state, for tests."""
        with self.lock:
            return {"password": self.password, "firmware_version": self.firmware_version, "model": self.model,
                    "module": dict(self.modules), "sections": copy.deepcopy(self.sections),
                    "din": list(self.din), "dout": list(self.dout), "ain": list(self.ain),
                    "script_running": self.script_running, "log": copy.deepcopy(self.log),
                    "debug_text": self.debug_text, "variables": {"%s:%s" % k: v for k, v in self.variables.items()},
                    "ota": dict(self.ota), "ota_url": self.ota_url, "synced": self.synced}
