#pragma once
// The shell's own commands ("plugin:EXTENSION|COMMAND"), each checked against
// the window's permission grant before it runs.

#include "core/call.h"

struct Shell;

inline bool is_shell_command(std::string_view name) { return name.starts_with("plugin:"); }

// Answers through call.respond, on the main thread.
void run_shell_command(Shell& shell, Call& call);
