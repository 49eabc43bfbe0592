#pragma once
// What the tests of saving share: a folder of the test's own under the
// system's temporary folder, the kinds of system a save may meet, and other
// users, with ids no account on the machine holds.

#include "app/write_text_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace save_testing {

namespace fs = std::filesystem;

inline const std::string kPrevious = "the previous export\n";

inline std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What the reader of a FIFO, open at `fd` without waiting, takes until its
// writer closes it; it gives up after 5 minutes without a byte.
inline std::string read_until_closed(int fd) {
  std::string got;
  char chunk[65536];
  for (int round = 0; round < 3000; ++round) {
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, 100) != 1) continue;
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n > 0) got.append(chunk, std::size_t(n));
  }
  return got;
}

inline std::vector<std::string> names_in(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

inline int no_unnamed_files(int, mode_t) {
  errno = EOPNOTSUPP;
  return -1;
}

// With or without unnamed files (O_TMPFILE), and with them but without the
// names /proc gives open files, as in a sandbox without /proc.
struct FileSystem {
  const char* name;
  SaveTemporary::System temporary;
};
inline const FileSystem kFileSystems[] = {
    {"with unnamed files", {}},
    {"without unnamed files", {.open_unnamed = no_unnamed_files}},
    {"without proc mounted", {.open_files = "/nonexistent-proc/self/fd"}},
};

// The other users of the tests: ids no account holds.
constexpr uid_t kUser = 3900101;         // named in ACLs; saves in shared folders
constexpr gid_t kGroup = 3900102;        // a file's group
constexpr uid_t kStranger = 3900103;     // makes links and files where others save
constexpr uid_t kFolderOwner = 3900104;  // owns a shared folder

// Runs `body` (returning a text) in a child process and answers that text;
// "no answer" when the child says nothing in 30 s (it is then killed).
template <class Body>
std::string answer_in_child(Body body) {
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) return "no pipe";
  pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    std::string text = body();
    for (std::size_t sent = 0; sent < text.size();) {
      ssize_t n = ::write(pipe[1], text.data() + sent, text.size() - sent);
      if (n <= 0) break;
      sent += std::size_t(n);
    }
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string text;
  bool ended = false;
  for (int round = 0; round < 300 && !ended; ++round) {
    pollfd ready{pipe[0], POLLIN, 0};
    if (::poll(&ready, 1, 100) != 1) continue;
    char chunk[4096];
    ssize_t n = ::read(pipe[0], chunk, sizeof chunk);
    if (n > 0) text.append(chunk, std::size_t(n));
    ended = n <= 0;
  }
  ::close(pipe[0]);
  if (!ended) ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  return ended ? text : "no answer";
}

// The same, the child having only the user and group ids given.
template <class Body>
std::string answer_as(uid_t uid, gid_t gid, Body body) {
  return answer_in_child([&] {
    bool taken = ::setgroups(0, nullptr) == 0 && ::setresgid(gid, gid, gid) == 0 && ::setresuid(uid, uid, uid) == 0;
    return taken ? body() : std::string("could not take the ids");
  });
}

// What `uid`/`gid` get when they read `path`: its text, or the system's refusal.
inline std::string read_as(uid_t uid, gid_t gid, const fs::path& path) {
  return answer_as(uid, gid, [&] {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::string("refused: ") + std::strerror(errno);
    ::close(fd);
    return read(path);
  });
}

// A save run as `uid`/`gid`: its error, empty when it saved.
inline std::string save_as(uid_t uid, gid_t gid, const fs::path& path, const std::string& text,
                           const SaveTemporary::System& system = {}) {
  return answer_as(uid, gid, [&] { return write_text_file_with(path.string(), text, {::write, ::close, system}).error(); });
}

class SaveFolder : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("wtf-" + std::to_string(::getpid()) + "-" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    for (unsigned id : {kUser, kGroup, kStranger, kFolderOwner})
      ASSERT_TRUE(!::getpwuid(id) && !::getgrgid(id)) << "an account holds " << id << ": the tests need ids no one holds";
  }
  void TearDown() override {
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
  }
  // Other users are only to be had as root.
  static bool as_root() { return ::geteuid() == 0; }
  // `export.json` holding kPrevious, in a folder of its own below the test's.
  fs::path export_in(const std::string& folder) {
    fs::create_directory(dir / folder);
    std::ofstream(dir / folder / "export.json") << kPrevious;
    return dir / folder / "export.json";
  }
  fs::path dir;
};

}  // namespace save_testing
