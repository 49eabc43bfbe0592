#include "app/write_text_file.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Reply os_error(int code) {
  return Reply::fail(std::string(std::strerror(code)) + " (os error " + std::to_string(code) + ")");
}

// The path of the file that `path` names once the links at its end are
// followed: the new file goes beside that file, and the links stay links.
// A path that is no link, or cannot be read as one, is its own answer; after
// the kernel's own number of hops the kernel reports the loop.
std::string followed(std::string path) {
  for (int hop = 0; hop < 40; ++hop) {
    char target[PATH_MAX];
    ssize_t n = ::readlink(path.c_str(), target, sizeof target);
    if (n <= 0 || std::size_t(n) == sizeof target) return path;
    std::string next(target, std::size_t(n));
    if (next.front() != '/') next.insert(0, path.substr(0, path.rfind('/') + 1));
    path = std::move(next);
  }
  return path;
}

Reply write_all(int fd, std::string_view bytes, const FileWriteCalls& calls) {
  while (!bytes.empty()) {
    ssize_t n = calls.write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return os_error(errno);
    if (n == 0) return Reply::fail("failed to write whole buffer");
    bytes.remove_prefix(std::size_t(n));
  }
  return Reply::ok();
}

// A FIFO or a device has no previous contents to keep: it is written as it is.
Reply write_in_place(int fd, std::string_view bytes, const FileWriteCalls& calls) {
  Reply written = write_all(fd, bytes, calls);
  if (calls.close(fd) != 0 && written.is_ok()) return os_error(errno);
  return written;
}

// A name of its own beside `target`, created as the file itself would be
// (0666 less the umask and the folder's default ACL).
int create_beside(const std::string& target, std::string& name) {
  static std::atomic<unsigned> serial{0};
  std::size_t slash = target.rfind('/') + 1;
  std::string stem = target.substr(0, slash) + "." + target.substr(slash) + "." + std::to_string(::getpid()) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = stem + std::to_string(serial++) + ".tmp";
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Once renamed, the new contents are the file's: the folder's flush only
// hastens the rename to the disk, and its failure does not undo the save.
void flush_folder(const std::string& target) {
  std::string folder = target.substr(0, target.rfind('/') + 1);
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

Reply replace(const std::string& target, std::string_view bytes, std::optional<mode_t> mode,
              const FileWriteCalls& calls) {
  std::string temporary;
  int fd = create_beside(target, temporary);
  if (fd < 0) return os_error(errno);
  Reply written = write_all(fd, bytes, calls);
  if (written.is_ok() && mode && ::fchmod(fd, *mode) != 0) written = os_error(errno);
  if (written.is_ok() && ::fsync(fd) != 0) written = os_error(errno);
  if (calls.close(fd) != 0 && written.is_ok()) written = os_error(errno);
  if (written.is_ok() && ::rename(temporary.c_str(), target.c_str()) != 0) written = os_error(errno);
  if (!written.is_ok()) {
    ::unlink(temporary.c_str());
    return written;
  }
  flush_folder(target);
  return written;
}

}  // namespace

Reply write_text_file_with(const std::string& path, std::string_view contents, const FileWriteCalls& calls) {
  if (path.find('\0') != std::string::npos) return Reply::fail("file name contained an unexpected NUL byte");
  std::string target = followed(path);
  // Opened for writing without truncation: the system's own refusal of a
  // read-only file or a folder, and what kind of file it is.
  int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0 && errno != ENOENT) return os_error(errno);
  std::optional<mode_t> mode;
  if (fd >= 0) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
      int code = errno;
      ::close(fd);
      return os_error(code);
    }
    if (!S_ISREG(status.st_mode)) return write_in_place(fd, contents, calls);
    mode = status.st_mode & 07777;
    ::close(fd);
  }
  return replace(target, contents, mode, calls);
}

Reply write_text_file(std::string path, std::string contents) {
  return write_text_file_with(path, contents, {::write, ::close});
}
