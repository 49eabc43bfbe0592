#pragma once
// The libmosquitto functions this program calls, resolved when the first MQTT
// connection is made rather than at launch (see core/shared_library.h).

#include "core/shared_library.h"

#include <mosquitto.h>

// (function, member): members go without the prefix, as libcurl's do.
#define TAMVIK_LIBMOSQUITTO_FUNCTIONS(F)                        \
  F(mosquitto_lib_init, lib_init)                               \
  F(mosquitto_strerror, strerror)                               \
  F(mosquitto_connack_string, connack_string)                   \
  F(mosquitto_validate_utf8, validate_utf8)                     \
  F(mosquitto_pub_topic_check2, pub_topic_check2)               \
  F(mosquitto_new, create)                                      \
  F(mosquitto_destroy, destroy)                                 \
  F(mosquitto_threaded_set, threaded_set)                       \
  F(mosquitto_int_option, int_option)                           \
  F(mosquitto_username_pw_set, username_pw_set)                 \
  F(mosquitto_connect_callback_set, connect_callback_set)       \
  F(mosquitto_disconnect_callback_set, disconnect_callback_set) \
  F(mosquitto_message_callback_set, message_callback_set)       \
  F(mosquitto_connect_async, connect_async)                     \
  F(mosquitto_socket, socket)                                   \
  F(mosquitto_loop, loop)                                       \
  F(mosquitto_subscribe, subscribe)                             \
  F(mosquitto_publish, publish)                                 \
  F(mosquitto_disconnect, disconnect)

struct LibMosquitto {
  TAMVIK_LIBMOSQUITTO_FUNCTIONS(TAMVIK_LIBRARY_MEMBER)
};

inline constexpr char kLibMosquitto[] = "libmosquitto.so.1";

// Opens libmosquitto on the first call; throws std::runtime_error with
// missing_library_text when it cannot.
const LibMosquitto& libmosquitto();
