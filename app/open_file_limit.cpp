#include "app/open_file_limit.h"

#include <sys/resource.h>

void raise_open_file_limit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  // A refusal leaves the limit as it was: the program runs, with less room.
  ::setrlimit(RLIMIT_NOFILE, &limit);
}
