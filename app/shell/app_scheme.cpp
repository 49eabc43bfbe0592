/*
 * Serves each request of the program's custom scheme. Paths that ipc_command reads as a command go
 * to handle_ipc with the Shell registered alongside the scheme; all other paths are looked up in
 * the embedded asset table and decompressed for the reply. register_app_scheme also marks the
 * scheme as secure on the same context.
 */
#include "app/shell/app_scheme.h"

#include "app/shell/ipc_handler.h"
#include "app/shell/ipc_channel.h"
#include "app/shell/scheme_response.h"

#include "ui/embedded_assets.h"

#include <webkit2/webkit2.h>

namespace {

void finish_not_found(WebKitURISchemeRequest* request) {
  GError* error = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "no such file: %s",
                              webkit_uri_scheme_request_get_path(request));
  webkit_uri_scheme_request_finish_error(request, error);
  g_error_free(error);
}

// Decompressed only now: the program holds nothing but the brotli streams.
void serve_asset(WebKitURISchemeRequest* request, std::string_view path) {
  const EmbeddedAsset* asset = find_asset(path);
  std::optional<std::string> bytes = asset ? decompress_asset(*asset) : std::nullopt;
  // An unknown path and an asset that fails to decompress both end as a not-found error rather
  // than an empty 200.
  if (!bytes) return finish_not_found(request);
  finish_request(request, 200, std::string(asset->mime), std::move(*bytes));
}

void on_request(WebKitURISchemeRequest* request, gpointer shell) {
  std::string_view path = webkit_uri_scheme_request_get_path(request);
  if (auto command = ipc_command(path)) return handle_ipc(*static_cast<Shell*>(shell), request, std::move(*command));
  serve_asset(request, path);
}

}  // namespace

std::string app_uri(std::string_view key) { return std::string(kScheme) + "://localhost" + std::string(key); }

void register_app_scheme(WebKitWebContext* context, Shell& shell) {
  std::string scheme(kScheme);
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), on_request, &shell, nullptr);
  webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(context),
                                                         scheme.c_str());
}
