#include "app/save_temporary.h"

#include "app/os_error.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace {

constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kUniqueDigits = 8;

std::string hex(std::uint32_t value) {
  char digits[kUniqueDigits + 1];
  std::snprintf(digits, sizeof digits, "%08x", value);
  return digits;
}

// Ties a temporary to the file it saves in a few bytes, whatever the name's length.
std::uint32_t fnv1a(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return hash;
}

// From the system's random source, so that no one can foresee the names a
// save will take and make them first; up to 256 bytes come whole once the
// source is ready. 0 or the error.
int unique_part(const SaveTemporary::System& system, std::string& part) {
  std::uint32_t value = 0;
  ssize_t n;
  do n = system.random(&value, sizeof value, 0);
  while (n < 0 && errno == EINTR);
  if (n < 0) return errno;
  part = hex(value);
  return 0;
}

// Tries fresh names beside the file until `take` answers 0 or an error other
// than EEXIST.
template <class Take>
Reply take_fresh_name(const SaveTemporary::System& system, const std::string& stem, std::string& name, Take take) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string part;
    if (int code = unique_part(system, part)) return os_error(code);
    std::string fresh = stem + part + std::string(kSuffix);
    int code = take(fresh);
    if (code == 0) {
      name = std::move(fresh);
      return Reply::ok();
    }
    if (code != EEXIST) return os_error(code);
  }
  return os_error(EEXIST);
}

// A live save holds a lock on its temporary until it ends; the kernel drops
// it with the process. False where the file system has no locks: there no
// save takes another's temporary for stale.
bool lock(int fd, int how) {
  int locked;
  do locked = ::flock(fd, how);
  while (locked != 0 && errno == EINTR);
  return locked == 0;
}

// Whether `name` in `folder` (AT_FDCWD: a path) is the open file `fd`.
bool names_file(int folder, const std::string& name, int fd, int flags = AT_SYMLINK_NOFOLLOW) {
  struct stat named {}, open {};
  return ::fstatat(folder, name.c_str(), &named, flags) == 0 && ::fstat(fd, &open) == 0 &&
         named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// Temporaries of this file that are ours and that no live save holds.
void remove_stale(int folder, const std::string& stem) {
  int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* entries = ::fdopendir(listing);
  if (!entries) {
    ::close(listing);
    return;
  }
  while (const dirent* entry = ::readdir(entries)) {
    std::string name = entry->d_name;
    if (name.size() != stem.size() + kUniqueDigits + kSuffix.size() || !name.starts_with(stem) ||
        !name.ends_with(kSuffix))
      continue;
    struct stat status {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::geteuid())
      continue;
    int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    if (lock(fd, LOCK_EX | LOCK_NB) && names_file(folder, name, fd)) ::unlinkat(folder, name.c_str(), 0);
    ::close(fd);
  }
  ::closedir(entries);
}

}  // namespace

int open_unnamed_file(int folder, mode_t mode) { return ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode); }

SaveTemporary::SaveTemporary(int folder, std::string_view name, mode_t mode, const System& system)
    : folder_(folder), system_(system), target_(name), stem_("." + hex(fnv1a(name)) + ".") {
  remove_stale(folder_, stem_);
  claim_ = system_.open_unnamed(folder_, mode);
  if (claim_ >= 0 && unnamed_can_be_linked()) {
    lock(claim_, LOCK_EX);
  } else if (claim_ >= 0 || errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
    if (claim_ >= 0) ::close(claim_);
    claim_ = -1;
    created_ = create_named(mode);
  } else {
    created_ = os_error(errno);
  }
  if (!created_.is_ok()) return;
  // The writer's own descriptor, so that closing it keeps the claim.
  fd_ = ::fcntl(claim_, F_DUPFD_CLOEXEC, 0);
  if (fd_ < 0) created_ = os_error(errno);
}

SaveTemporary::~SaveTemporary() {
  if (!name_.empty()) ::unlinkat(folder_, name_.c_str(), 0);
  if (claim_ >= 0) ::close(claim_);
}

Reply SaveTemporary::create_named(mode_t mode) {
  return take_fresh_name(system_, stem_, name_, [&](const std::string& name) {
    int fd = ::openat(folder_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return errno;
    // A save sweeping stale temporaries may have taken this one for stale
    // before the lock: it holds its lock until the name is gone.
    if (lock(fd, LOCK_EX) && !names_file(folder_, name, fd)) {
      ::close(fd);
      return EEXIST;
    }
    claim_ = fd;
    return 0;
  });
}

std::string SaveTemporary::unnamed_path() const {
  return std::string(system_.open_files) + "/" + std::to_string(claim_);
}

// Only its name among the process's open files can give an unnamed file a
// name: where the system has none (no /proc), it could never be saved.
bool SaveTemporary::unnamed_can_be_linked() const { return names_file(AT_FDCWD, unnamed_path(), claim_, 0); }

// A new name cannot replace one: the unnamed file is linked under a name of
// its own first, then renamed over the saved file.
Reply SaveTemporary::replace_target() {
  if (name_.empty()) {
    std::string unnamed = unnamed_path();
    Reply linked = take_fresh_name(system_, stem_, name_, [&](const std::string& name) {
      return ::linkat(AT_FDCWD, unnamed.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
    });
    if (!linked.is_ok()) return linked;
  }
  if (::renameat(folder_, name_.c_str(), folder_, target_.c_str()) != 0) return os_error(errno);
  name_.clear();
  return Reply::ok();
}
