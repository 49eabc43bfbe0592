/*
 * Resolves the libmosquitto table and calls mosquitto_lib_init inside the resolving callback, so a
 * failed init throws instead of yielding a table.
 */
#include "transports/libmosquitto.h"

#include <stdexcept>

const LibMosquitto& libmosquitto() {
  return library_table<LibMosquitto>(kLibMosquitto, [](const SharedLibrary& library) {
    LibMosquitto resolved{TAMVIK_LIBMOSQUITTO_FUNCTIONS(TAMVIK_LIBRARY_RESOLVE)};
    // Once, before any connection is made.
    if (resolved.lib_init() != MOSQ_ERR_SUCCESS) throw std::runtime_error("mosquitto_lib_init failed");
    return resolved;
  });
}
