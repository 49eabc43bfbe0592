#include "app/write_text_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

Reply os_error(int code) {
  return Reply::fail(std::string(std::strerror(code)) + " (os error " + std::to_string(code) + ")");
}

}  // namespace

Reply write_text_file(std::string path, std::string contents) {
  if (path.find('\0') != std::string::npos) return Reply::fail("file name contained an unexpected NUL byte");
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return os_error(errno);
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      int code = errno;
      ::close(fd);
      return os_error(code);
    }
    if (n == 0) {
      ::close(fd);
      return Reply::fail("failed to write whole buffer");
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  ::close(fd);
  return Reply::ok();
}
