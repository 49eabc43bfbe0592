#pragma once
// The four managed states, created empty at start-up in this order and shared
// by every command until the process ends, plus the event channel to the page.

#include "core/event_sink.h"

#include <memory>

struct RtuHttp;
struct MqttState;
struct SerialState;
struct BtState;

struct ManagedStates {
  std::shared_ptr<RtuHttp> http;
  std::shared_ptr<MqttState> mqtt;
  std::shared_ptr<SerialState> serial;
  std::shared_ptr<BtState> bt;
  EventSink events;
};

// Builds the states in their order; throws when the HTTP client cannot be built.
ManagedStates make_managed_states(EventSink events);

// The state a command body asks for by type.
template <class T>
T& state_of(ManagedStates& s);
template <> inline RtuHttp& state_of<RtuHttp>(ManagedStates& s) { return *s.http; }
template <> inline MqttState& state_of<MqttState>(ManagedStates& s) { return *s.mqtt; }
template <> inline SerialState& state_of<SerialState>(ManagedStates& s) { return *s.serial; }
template <> inline BtState& state_of<BtState>(ManagedStates& s) { return *s.bt; }
template <> inline EventSink& state_of<EventSink>(ManagedStates& s) { return s.events; }
