/*
 * Implements the message and save dialogs for page calls, each answering through the respond
 * callback it is given. The message dialog is non-modal, answers at once and destroys itself on
 * any response. The save dialog is a native chooser set up from optional filters and a default
 * path. Its answer waits for the user's response and carries the chosen file name or null.
 */
#include "app/shell/native_dialogs.h"

#include "app/shell/shell.h"
#include "app/shell/shell_args.h"

#include <gtk/gtk.h>

#include <filesystem>

void show_message_dialog(Shell& shell, const Json& args, std::function<void(Reply)> respond) {
  auto message = string_member(args, "message");
  if (!message) return respond(Reply::fail("invalid args `message` for command `plugin:dialog|message`"));
  GtkWidget* dialog = gtk_message_dialog_new(shell.window, GTK_DIALOG_DESTROY_WITH_PARENT, GTK_MESSAGE_INFO,
                                             GTK_BUTTONS_OK, "%s", message->c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), std::string(shell.window_settings->title).c_str());
  g_signal_connect(dialog, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
  gtk_widget_show(dialog);
  respond(Reply::ok());
}

namespace {

constexpr char kSaveTitle[] = "Save File";

void add_filters(GtkFileChooser* chooser, const Json& filters) {
  if (!filters.is_array()) return;
  for (const auto& entry : filters) {
    if (!entry.is_object()) continue;
    GtkFileFilter* filter = gtk_file_filter_new();
    // A filter without a string name gets an empty name. Each string extension becomes a pattern,
    // so "json" gives "*.json"; entries that are not strings are skipped.
    gtk_file_filter_set_name(filter, string_member(entry, "name").value_or("").c_str());
    if (auto it = entry.find("extensions"); it != entry.end() && it->is_array())
      for (const auto& extension : *it)
        if (extension.is_string()) gtk_file_filter_add_pattern(filter, ("*." + extension.get<std::string>()).c_str());
    gtk_file_chooser_add_filter(chooser, filter);
  }
}

// A default path may name a folder, a file in a folder, or a bare file name.
void preset_path(GtkFileChooser* chooser, const std::string& default_path) {
  std::filesystem::path path(default_path);
  // An existing folder only sets the folder. Otherwise "/tmp/out.csv" opens in "/tmp" with the
  // name "out.csv", and a bare "out.csv" sets only the name.
  if (std::filesystem::is_directory(path)) {
    gtk_file_chooser_set_current_folder(chooser, path.c_str());
    return;
  }
  if (path.has_parent_path()) gtk_file_chooser_set_current_folder(chooser, path.parent_path().c_str());
  gtk_file_chooser_set_current_name(chooser, path.filename().c_str());
}

}  // namespace

void show_save_dialog(Shell& shell, const Json& args, std::function<void(Reply)> respond) {
  GtkFileChooserNative* native =
      gtk_file_chooser_native_new(kSaveTitle, shell.window, GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
  auto* chooser = GTK_FILE_CHOOSER(native);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  if (auto filters = args.find("filters"); filters != args.end()) add_filters(chooser, *filters);
  if (auto path = string_member(args, "defaultPath")) preset_path(chooser, *path);
  g_signal_connect_data(
      native, "response",
      G_CALLBACK(+[](GtkFileChooserNative* dialog, gint response, gpointer data) {
        // The callback belongs to the signal connection and is deleted by its destroy notify when
        // that connection is dropped.
        auto& answer = *static_cast<std::function<void(Reply)>*>(data);
        Json chosen = nullptr;
        // Cancelling or closing the dialog answers null, as does an accepted response that yields
        // no file name.
        if (response == GTK_RESPONSE_ACCEPT) {
          gchar* file = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
          if (file) chosen = std::string(file);
          g_free(file);
        }
        answer(Reply::ok(std::move(chosen)));
        g_object_unref(dialog);
      }),
      new std::function<void(Reply)>(std::move(respond)),
      [](gpointer data, GClosure*) { delete static_cast<std::function<void(Reply)>*>(data); }, GConnectFlags(0));
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(native));
}
