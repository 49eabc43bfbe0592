/*
 * Opens an address from the page with the desktop's default handler. It first checks that "path"
 * is a string member and lies within the open scope. Each outcome is answered once through
 * respond.
 */
#include "app/shell/link_opener.h"

#include "app/shell/shell_args.h"
#include "resources/open_scope.h"

#include <gio/gio.h>

void open_external(Shell&, const Json& args, std::function<void(Reply)> respond) {
  auto path = string_member(args, "path");
  if (!path) return respond(Reply::fail("invalid args `path` for command `plugin:shell|open`"));
  if (!in_open_scope(*path)) return respond(Reply::fail("Not allowed to open " + *path + ": outside the open scope"));
  GError* error = nullptr;
  if (!g_app_info_launch_default_for_uri(path->c_str(), nullptr, &error)) {
    std::string text = error->message;
    g_error_free(error);
    return respond(Reply::fail(text));
  }
  respond(Reply::ok());
}
