#include "transports/libmosquitto.h"

const LibMosquitto& libmosquitto() {
  static const SharedLibrary library("libmosquitto.so.1");
  static const LibMosquitto functions = [] {
    LibMosquitto resolved{TAMVIK_LIBMOSQUITTO_FUNCTIONS(TAMVIK_LIBRARY_RESOLVE)};
    // Once, before any connection is made.
    resolved.lib_init();
    return resolved;
  }();
  return functions;
}
