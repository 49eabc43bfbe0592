#pragma once
// Matches a call's name against the 46 commands and starts it as a detached
// task: the calling (main) thread never waits on a command's work.

#include "app/states.h"
#include "core/call.h"

#include <string>

// False for an unknown name: the caller answers with unknown_command_text().
bool dispatch_command(ManagedStates& states, Call& call);

std::string unknown_command_text(const std::string& name);
