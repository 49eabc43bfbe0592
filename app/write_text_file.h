#pragma once
// Writes a text file the page exports (configuration, logs) where the user chose.

#include "core/reply.h"

#include <string>

Reply write_text_file(std::string path, std::string contents);
