"""The device's JSON-RPC through an MQTT broker (--mqtt HOST:PORT --topic T):
requests arrive on T, each reply goes out on "T/response"."""

import json
import threading

import paho.mqtt.client as mqtt

from . import holds, jsonrpc, rest

READY_LIMIT_S = 10


def parsed(payload):
    try:
        return json.loads(payload.decode("utf-8"))
    except ValueError:
        return None


def reply_to(device, request):
    if request is None:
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

    def answer(c, request):
        reply = json.dumps(reply_to(device, request), ensure_ascii=False, separators=(",", ":"))
        c.publish(args.topic + "/response", reply.encode("utf-8"), qos=1)

    # A held call waits in a thread of its own, so that the calls after it,
    # held too or not, still arrive.
    def on_message(c, userdata, message):
        request = parsed(message.payload)
        method = request.get("method") if isinstance(request, dict) else None
        if isinstance(method, str) and holds.holding(holds.rpc(method)):
            threading.Thread(target=answer, args=(c, request), daemon=True).start()
        else:
            answer(c, request)

    client.on_message = on_message
    client.connect(host, int(port), keepalive=30)
    client.loop_start()
    if not subscribed.wait(READY_LIMIT_S):
        raise SystemExit("MQTT broker %s did not accept the subscription" % args.mqtt)
    return client
