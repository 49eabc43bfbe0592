#include "app/write_text_file.h"

#include "app/access_acl.h"
#include "app/followed_links.h"
#include "app/os_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

// A FIFO or a device has no previous contents to keep: it is written as it
// is. It was opened without waiting; its reader, there, takes the text at
// its own pace.
Reply write_in_place(int fd, std::string_view bytes, const FileWriteCalls& calls) {
  int flags = ::fcntl(fd, F_GETFL);
  Reply written = flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ? os_error(errno)
                                                                             : write_all(fd, bytes, calls);
  if (calls.close(fd) != 0 && written.is_ok()) return os_error(errno);
  return written;
}

// The regular file a save replaces, open until the save ends.
struct Existing {
  int fd;
  struct stat status;
};

// The saved file's owner where we may give it, else its group alone, which
// any member of it may give; else it stays ours, as a new file would be.
void take_owner(int fd, const struct stat& existing) {
  if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) static_cast<void>(::fchown(fd, uid_t(-1), existing.st_gid));
}

// Private to its owner until written whole; then the saved file's owner, ACL
// and mode, set-id bits included (set last: a change of owner or of ACL can
// clear them). A new file keeps the mode it was created with. Where the file
// system keeps no permission bits, it cannot be made private and is written
// as it is.
Reply fill(int fd, std::string_view bytes, const Existing* existing, const FileWriteCalls& calls) {
  struct stat created {};
  if (!existing && ::fstat(fd, &created) != 0) return os_error(errno);
  mode_t mode = (existing ? existing->status.st_mode : created.st_mode) & 07777;
  if (::fchmod(fd, mode & 0600) != 0 && errno != EPERM) return os_error(errno);
  Reply written = write_all(fd, bytes, calls);
  if (!written.is_ok()) return written;
  if (::fsync(fd) != 0) return os_error(errno);
  if (existing) {
    take_owner(fd, existing->status);
    Reply acl = copy_access_acl(existing->fd, fd);
    if (!acl.is_ok()) return acl;
  }
  if (::fchmod(fd, mode) != 0) return os_error(errno);
  return Reply::ok();
}

Reply replace_in(int folder, const std::string& name, std::string_view bytes, const Existing* existing,
                 const FileWriteCalls& calls) {
  SaveTemporary temporary(folder, name, existing ? existing->status.st_mode & 0600 : 0666, calls.temporary);
  if (!temporary.created().is_ok()) return temporary.created();
  Reply written = fill(temporary.fd(), bytes, existing, calls);
  if (calls.close(temporary.fd()) != 0 && written.is_ok()) written = os_error(errno);
  if (!written.is_ok()) return written;
  return temporary.replace_target();
}

Reply replace(const std::string& target, std::string_view bytes, const Existing* existing,
              const FileWriteCalls& calls) {
  std::size_t slash = target.rfind('/') + 1;
  std::string folder_path = target.substr(0, slash);
  int folder = ::open(folder_path.empty() ? "." : folder_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return os_error(errno);
  Reply replaced = replace_in(folder, target.substr(slash), bytes, existing, calls);
  // Once renamed, the new contents are the file's: the folder's flush only
  // hastens the rename to the disk, and its failure does not undo the save.
  if (replaced.is_ok()) ::fsync(folder);
  ::close(folder);
  return replaced;
}

}  // namespace

int open_target(const char* path, int flags) { return ::open(path, flags); }

Reply write_text_file_with(const std::string& path, std::string_view contents, const FileWriteCalls& calls) {
  if (path.find('\0') != std::string::npos) return Reply::fail("file name contained an unexpected NUL byte");
  FollowedLinks followed = follow_links(path);
  if (followed.error) return os_error(followed.error);
  const std::string& target = followed.path;
  // Opened for writing without truncation: the system's own refusal of a
  // read-only file or a folder, and what kind of file it is. Not through a
  // link made there since the links were followed: it was not checked. Never
  // waiting on another process: a FIFO no one reads is refused (ENXIO). A
  // file another process holds a lease on is opened once the kernel has
  // broken the lease, within its own bound, as any open of it would be.
  constexpr int kFlags = O_WRONLY | O_NOFOLLOW | O_CLOEXEC;
  int fd = calls.open(target.c_str(), kFlags | O_NONBLOCK);
  if (fd < 0 && errno == EWOULDBLOCK) fd = calls.open(target.c_str(), kFlags);
  if (fd < 0 && errno != ENOENT) return os_error(errno);
  if (fd < 0) return replace(target, contents, nullptr, calls);
  Existing existing{fd, {}};
  if (::fstat(fd, &existing.status) != 0) {
    int code = errno;
    ::close(fd);
    return os_error(code);
  }
  if (!S_ISREG(existing.status.st_mode)) return write_in_place(fd, contents, calls);
  Reply replaced = replace(target, contents, &existing, calls);
  ::close(fd);
  return replaced;
}

Reply write_text_file(std::string path, std::string contents) {
  return write_text_file_with(path, contents, {::write, ::close});
}
