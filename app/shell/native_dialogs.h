#pragma once
// The native-dialog extension: message and save dialogs of the desktop.

#include "core/reply.h"

#include <functional>

struct Shell;

// {message}: shows a non-modal message dialog and answers null at once.
void show_message_dialog(Shell& shell, const Json& args, std::function<void(Reply)> respond);

// {defaultPath?, filters?: [{name, extensions}]}: answers the chosen path, or null when cancelled.
void show_save_dialog(Shell& shell, const Json& args, std::function<void(Reply)> respond);
