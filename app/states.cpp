/*
 * Builds the HTTP client first, so a failure there throws before the other states exist; the event
 * sink is moved in last.
 */
#include "app/states.h"

#include "device/rtu_http.h"
#include "transports/bt_state.h"
#include "transports/mqtt_state.h"
#include "transports/serial_state.h"

ManagedStates make_managed_states(EventSink events) {
  ManagedStates states;
  states.http = make_rtu_http();
  states.mqtt = std::make_shared<MqttState>();
  states.serial = std::make_shared<SerialState>();
  states.bt = std::make_shared<BtState>();
  states.events = std::move(events);
  return states;
}
