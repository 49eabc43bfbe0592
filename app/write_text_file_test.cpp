#include "app/write_text_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

class WriteTextFile : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("wtf-" + std::to_string(::getpid()) + "-" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
  }
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir;
};

TEST_F(WriteTextFile, ReplacesWholeContentsWithExactBytes) {
  auto path = dir / "out.csv";
  ASSERT_TRUE(write_text_file(path, "a much longer first text\n").is_ok());
  ASSERT_TRUE(write_text_file(path, "ñandú;°C;€\r\n").is_ok());
  EXPECT_EQ(read(path), "ñandú;°C;€\r\n");
  ASSERT_TRUE(write_text_file(path, "").is_ok());
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(fs::file_size(path), 0u);
}

TEST_F(WriteTextFile, ErrorsCarryTheSystemText) {
  EXPECT_EQ(write_text_file((dir / "missing" / "x.txt").string(), "x").error(),
            "No such file or directory (os error 2)");
  EXPECT_EQ(write_text_file(std::string("a\0b", 3), "x").error(), "file name contained an unexpected NUL byte");
  EXPECT_EQ(write_text_file(dir.string(), "x").error(), "Is a directory (os error 21)");
}

TEST_F(WriteTextFile, ReadOnlyPlaceIsRefused) {
  // root ignores permission bits, so as root a place no one may create files in stands in.
  fs::path target = dir / "x";
  if (::geteuid() == 0)
    target = "/sys/tamvik-write-test";
  else
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  auto error = write_text_file(target.string(), "x").error();
  EXPECT_TRUE(error == "Permission denied (os error 13)" || error == "Read-only file system (os error 30)") << error;
}

// A save either replaces the file whole or leaves the previous one byte for
// byte, with no stray file beside it.
namespace {

const std::string kPrevious = "the previous export\n";
const std::string kNext = std::string(20000, 'n') + "ñ\n";

std::vector<std::string> names_in(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// write(2) that writes at most 7 bytes at a time and is interrupted every
// third call; it gives up long after the text should have been written.
ssize_t short_and_interrupted(int fd, const void* data, std::size_t size) {
  static int calls = 0;
  if (++calls > 100000) {
    errno = EFBIG;
    return -1;
  }
  if (calls % 3 == 0) {
    errno = EINTR;
    return -1;
  }
  return ::write(fd, data, std::min<std::size_t>(size, 7));
}

// Each writes the first 4096 bytes, then fails as named.
ssize_t disk_full(int fd, const void* data, std::size_t size) {
  if (::lseek(fd, 0, SEEK_CUR) < 4096) return ::write(fd, data, std::min<std::size_t>(size, 4096));
  errno = ENOSPC;
  return -1;
}
ssize_t writes_nothing(int fd, const void* data, std::size_t size) {
  return ::lseek(fd, 0, SEEK_CUR) < 4096 ? ::write(fd, data, std::min<std::size_t>(size, 4096)) : 0;
}
int close_fails(int fd) {
  ::close(fd);
  errno = EIO;
  return -1;
}

}  // namespace

TEST_F(WriteTextFile, ShortAndInterruptedWritesStillWriteEveryByte) {
  auto path = dir / "out.csv";
  std::ofstream(path) << kPrevious;
  ASSERT_TRUE(write_text_file_with(path.string(), kNext, {short_and_interrupted, ::close}).is_ok());
  EXPECT_EQ(read(path), kNext);
  EXPECT_EQ(names_in(dir), std::vector<std::string>{"out.csv"});
}

TEST_F(WriteTextFile, AWriteThatFailsPartWayLeavesThePreviousFile) {
  const struct {
    const char* name;
    FileWriteCalls calls;
    const char* error;
  } cases[] = {
      {"disk full", {disk_full, ::close}, "No space left on device (os error 28)"},
      {"write of nothing", {writes_nothing, ::close}, "failed to write whole buffer"},
      {"close fails", {::write, close_fails}, "Input/output error (os error 5)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto path = dir / "out.csv";
    std::ofstream(path) << kPrevious;
    EXPECT_EQ(write_text_file_with(path.string(), kNext, c.calls).error(), c.error);
    EXPECT_EQ(read(path), kPrevious);
    EXPECT_EQ(names_in(dir), std::vector<std::string>{"out.csv"});
  }
}

// The system's own writes under a file-size limit, in a child that has it,
// to a file named directly and through links: the previous file stays; with
// room enough the file is replaced, keeps its permission bits, and the links
// stay links.
TEST_F(WriteTextFile, UnderAFileSizeLimitThePreviousFileStaysAndLinksAndModeAreKept) {
  fs::create_directories(dir / "real");
  auto file = dir / "real" / "out.csv";
  fs::create_symlink("real/out.csv", dir / "link");
  fs::create_symlink(dir / "link", dir / "link-to-link");
  const char* names[] = {"real/out.csv", "link", "link-to-link"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    std::ofstream(file, std::ios::trunc) << kPrevious;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    int answer[2];
    ASSERT_EQ(::pipe(answer), 0);
    pid_t child = ::fork();
    if (child == 0) {
      rlimit limit{4096, 4096};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      std::signal(SIGXFSZ, SIG_IGN);
      std::string error = write_text_file((dir / name).string(), kNext).error();
      ::write(answer[1], error.data(), error.size());
      ::_exit(0);
    }
    ::close(answer[1]);
    char text[256];
    ssize_t n = ::read(answer[0], text, sizeof text);
    ::close(answer[0]);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(std::string(text, std::size_t(std::max<ssize_t>(n, 0))), "File too large (os error 27)");
    EXPECT_EQ(read(file), kPrevious);
    EXPECT_EQ(names_in(dir / "real"), std::vector<std::string>{"out.csv"});

    ASSERT_TRUE(write_text_file((dir / name).string(), kNext).is_ok());
    EXPECT_EQ(read(file), kNext);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    EXPECT_TRUE(fs::is_symlink(dir / "link"));
    EXPECT_TRUE(fs::is_symlink(dir / "link-to-link"));
    EXPECT_EQ(names_in(dir / "real"), std::vector<std::string>{"out.csv"});
  }
}

TEST_F(WriteTextFile, ANewFileTakesTheUmaskAndADanglingLinkMakesTheFileItNames) {
  fs::create_symlink("named.txt", dir / "dangling");
  mode_t old_mask = ::umask(027);
  Reply plain = write_text_file((dir / "new.txt").string(), "a");
  Reply linked = write_text_file((dir / "dangling").string(), "b");
  ::umask(old_mask);
  ASSERT_TRUE(plain.is_ok());
  ASSERT_TRUE(linked.is_ok());
  EXPECT_EQ(fs::status(dir / "new.txt").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(read(dir / "named.txt"), "b");
  EXPECT_TRUE(fs::is_symlink(dir / "dangling"));
}

// What is not a regular file has no previous contents to keep: it is written
// as it stands, never replaced.
TEST_F(WriteTextFile, AFifoIsWrittenNotReplaced) {
  auto fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  ASSERT_TRUE(write_text_file(fifo.string(), "through").is_ok());
  char got[16];
  ssize_t n = ::read(reader, got, sizeof got);
  ::close(reader);
  EXPECT_EQ(std::string(got, std::size_t(std::max<ssize_t>(n, 0))), "through");
  EXPECT_TRUE(fs::is_fifo(fifo));
}
