#include "device/libcurl.h"

#include <stdexcept>

const LibCurl& libcurl() {
  return library_table<LibCurl>(kLibCurl, [](const SharedLibrary& library) {
    LibCurl resolved{TAMVIK_LIBCURL_FUNCTIONS(TAMVIK_LIBRARY_RESOLVE)};
    // Once, before any thread can use the library.
    if (resolved.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("curl_global_init failed");
    return resolved;
  });
}
