#pragma once
// The libcurl functions this program calls, resolved when the first request
// is built rather than at launch (see core/shared_library.h).

#include "core/shared_library.h"

#include <curl/curl.h>

// (function, member): members go without the prefix, since curl.h makes
// macros of some of the functions' own names.
#define TAMVIK_LIBCURL_FUNCTIONS(F)                  \
  F(curl_global_init, global_init)                   \
  F(curl_free, free)                                 \
  F(curl_slist_append, slist_append)                 \
  F(curl_slist_free_all, slist_free_all)             \
  F(curl_url, url)                                   \
  F(curl_url_cleanup, url_cleanup)                   \
  F(curl_url_get, url_get)                           \
  F(curl_url_set, url_set)                           \
  F(curl_easy_init, easy_init)                       \
  F(curl_easy_cleanup, easy_cleanup)                 \
  F(curl_easy_getinfo, easy_getinfo)                 \
  F(curl_easy_setopt, easy_setopt)                   \
  F(curl_multi_init, multi_init)                     \
  F(curl_multi_cleanup, multi_cleanup)               \
  F(curl_multi_setopt, multi_setopt)                 \
  F(curl_multi_add_handle, multi_add_handle)         \
  F(curl_multi_remove_handle, multi_remove_handle)   \
  F(curl_multi_perform, multi_perform)               \
  F(curl_multi_info_read, multi_info_read)           \
  F(curl_multi_poll, multi_poll)                     \
  F(curl_multi_wakeup, multi_wakeup)

struct LibCurl {
  TAMVIK_LIBCURL_FUNCTIONS(TAMVIK_LIBRARY_MEMBER)
};

inline constexpr char kLibCurl[] = "libcurl.so.4";

// Opens libcurl on the first call; throws std::runtime_error with
// missing_library_text when it cannot.
const LibCurl& libcurl();
