#pragma once
// Builds the application context on its own thread with an 8 MiB stack and
// waits for it at once.

#include "resources/app_context.h"

AppContext create_context_on_thread(std::span<const EmbeddedAsset> assets,
                                    std::span<const std::string_view> script_hashes);
