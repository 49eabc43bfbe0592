#pragma once
// The link-opening extension: hands addresses in the open scope to the
// desktop's default handler.

#include "core/reply.h"

#include <functional>

struct Shell;

// {path}: answers null once the handler was launched, or the refusal/launch error.
void open_external(Shell& shell, const Json& args, std::function<void(Reply)> respond);
