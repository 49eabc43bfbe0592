#include "transports/libmosquitto.h"

const LibMosquitto& libmosquitto() {
  return library_table<LibMosquitto>(kLibMosquitto, [](const SharedLibrary& library) {
    LibMosquitto resolved{TAMVIK_LIBMOSQUITTO_FUNCTIONS(TAMVIK_LIBRARY_RESOLVE)};
    // Once, before any connection is made.
    resolved.lib_init();
    return resolved;
  });
}
