#pragma once
// Matches a call's name against the 45 commands and runs it: the synchronous
// ones at once on the calling (main) thread, the others as detached tasks.

#include "app/states.h"
#include "core/call.h"

#include <string>

// False for an unknown name: the caller answers with unknown_command_text().
bool dispatch_command(ManagedStates& states, Call& call);

std::string unknown_command_text(const std::string& name);
