"""The device's JSON-RPC through an MQTT broker (--mqtt HOST:PORT --topic T):
requests arrive on T, each reply goes out on "T/response"."""

import json
import threading

import paho.mqtt.client as mqtt

from . import jsonrpc, rest

READY_LIMIT_S = 10


def reply_to(device, payload):
    try:
        request = json.loads(payload.decode("utf-8"))
    except ValueError:
        return {"error": "JSON inválido"}
    return jsonrpc.handle(device, request)


def start(device, args):
    if not args.mqtt:
        return None
    if not args.topic:
        raise SystemExit("--mqtt needs --topic")
    rest.EXTRA_CONTROLS.append(jsonrpc.control)
    host, _, port = args.mqtt.rpartition(":")
    subscribed = threading.Event()
    client = mqtt.Client(client_id="", clean_session=True, protocol=mqtt.MQTTv311)
    client.on_connect = lambda c, userdata, flags, rc: c.subscribe(args.topic, qos=1)
    client.on_subscribe = lambda c, userdata, mid, granted: subscribed.set()

    def on_message(c, userdata, message):
        answer = json.dumps(reply_to(device, message.payload), ensure_ascii=False, separators=(",", ":"))
        c.publish(args.topic + "/response", answer.encode("utf-8"), qos=1)

    client.on_message = on_message
    client.connect(host, int(port), keepalive=30)
    client.loop_start()
    if not subscribed.wait(READY_LIMIT_S):
        raise SystemExit("MQTT broker %s did not accept the subscription" % args.mqtt)
    return client
