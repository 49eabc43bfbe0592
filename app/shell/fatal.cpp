/*
 * Prints the message on its own line to stderr and exits with status 1.
 */
#include "app/shell/fatal.h"

#include <cstdio>
#include <cstdlib>

void fatal(std::string_view message) {
  std::fprintf(stderr, "%.*s\n", int(message.size()), message.data());
  std::exit(1);
}
