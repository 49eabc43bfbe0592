#include "app/followed_links.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The part of `path` that names the folder holding its last entry, up to its
// last slash; empty for the working folder.
std::string folder_part(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

// Another user's link in such a folder may have been put there to catch a
// save; a folder we cannot look at counts as such a folder.
bool may_follow(const std::string& path, const struct stat& link) {
  if (link.st_uid == ::geteuid()) return true;
  std::string folder_path = folder_part(path);
  struct stat folder {};
  if (::stat(folder_path.empty() ? "." : folder_path.c_str(), &folder) != 0) return false;
  constexpr mode_t kShared = S_ISVTX | S_IWOTH;
  return (folder.st_mode & kShared) != kShared || link.st_uid == folder.st_uid;
}

}  // namespace

// After the kernel's own number of hops, the last link is the answer and
// opening it reports the loop.
FollowedLinks follow_links(std::string path) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) break;
    if (!may_follow(path, link)) return {std::move(path), EACCES};
    char target[PATH_MAX];
    ssize_t n = ::readlink(path.c_str(), target, sizeof target);
    if (n <= 0 || std::size_t(n) == sizeof target) break;
    std::string next(target, std::size_t(n));
    if (next.front() != '/') next.insert(0, folder_part(path));
    path = std::move(next);
  }
  return {std::move(path)};
}
