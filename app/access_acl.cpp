#include "app/access_acl.h"

#include "app/os_error.h"

#include <sys/acl.h>

#include <cerrno>

// A file without an extended ACL reads as the three entries of its mode, and
// setting those removes whatever ACL the new file took from its folder.
Reply copy_access_acl(int from, int to) {
  acl_t acl = ::acl_get_fd(from);
  if (!acl) return errno == ENOTSUP ? Reply::ok() : os_error(errno);
  int code = ::acl_set_fd(to, acl) == 0 ? 0 : errno;
  ::acl_free(acl);
  return code == 0 || code == ENOTSUP ? Reply::ok() : os_error(code);
}
