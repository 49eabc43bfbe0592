#include "app/write_text_file.h"
#include "app/testing/save_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace save_testing;

class WriteTextFile : public SaveFolder {};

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

const std::string kNext = std::string(20000, 'n') + "ñ\n";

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

// The save follows links itself, as far as the kernel would: a chain of
// 40 of the user's own links saves through to the file, one more is refused
// as the kernel refuses it, and nothing is written.
TEST_F(WriteTextFile, AChainOfLinksIsFollowedAsFarAsTheKernelFollowsIt) {
  const struct {
    int links;
    const char* error;
  } cases[] = {
      {40, ""},
      {41, "Too many levels of symbolic links (os error 40)"},
  };
  const std::string next = "{\"export\": \"through the links\"}\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.links) + " links");
    auto folder = dir / std::to_string(c.links);
    fs::create_directory(folder);
    std::ofstream(folder / "export.json") << kPrevious;
    auto link = [&](int i) { return "link" + std::to_string(i); };
    for (int i = 0; i < c.links; ++i)
      fs::create_symlink(i + 1 == c.links ? "export.json" : link(i + 1), folder / link(i));
    auto first = folder / link(0);
    int kernels = ::open(first.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_EQ(kernels < 0 ? std::string(std::strerror(errno)) + " (os error " + std::to_string(errno) + ")" : "",
              c.error) << "the kernel's own answer";
    if (kernels >= 0) ::close(kernels);
    auto names = names_in(folder);

    EXPECT_EQ(write_text_file(first.string(), next).error(), c.error);
    EXPECT_EQ(read(folder / "export.json"), *c.error ? kPrevious : next);
    EXPECT_EQ(names_in(folder), names);
    for (int i = 0; i < c.links; ++i) EXPECT_TRUE(fs::is_symlink(folder / link(i))) << link(i);
  }
}

// What is not a regular file has no previous contents to keep: it is written
// as it stands, never replaced; through a FIFO, more than it holds at once,
// as its reader takes it.
TEST_F(WriteTextFile, AFifoIsWrittenNotReplaced) {
  auto fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  const std::string text = std::string(std::size_t(1) << 20, 'f') + "ñ\n";
  std::string got;
  std::thread reading([&] { got = read_until_closed(reader); });
  EXPECT_EQ(write_text_file(fifo.string(), text).error(), "");
  reading.join();
  ::close(reader);
  EXPECT_EQ(got, text);
  EXPECT_TRUE(fs::is_fifo(fifo));
}

// Another process's lease on the file (a file server's, say) is broken as
// any open of the file breaks it: the save waits for its holder to let go,
// within the kernel's own bound, and saves.
namespace {

int leased = -1;
void let_go_of_lease(int) { ::fcntl(leased, F_SETLEASE, F_UNLCK); }

}  // namespace

TEST_F(WriteTextFile, AFileAnotherProcessHoldsALeaseOnIsSavedOnceTheLeaseIsBroken) {
  auto path = dir / "export.json";
  std::ofstream(path) << kPrevious;
  int held[2], done[2];
  ASSERT_EQ(::pipe2(held, O_CLOEXEC), 0);
  ASSERT_EQ(::pipe2(done, O_CLOEXEC), 0);
  pid_t holder = ::fork();
  if (holder == 0) {
    ::close(done[1]);
    std::signal(SIGIO, let_go_of_lease);
    leased = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    char said = leased >= 0 && ::fcntl(leased, F_SETLEASE, F_RDLCK) == 0 ? 'y' : 'n';
    static_cast<void>(::write(held[1], &said, 1));
    char byte;
    while (::read(done[0], &byte, 1) < 0 && errno == EINTR) continue;
    ::_exit(0);
  }
  ::close(held[1]);
  ::close(done[0]);
  char said = 0;
  pollfd ready{held[0], POLLIN, 0};
  bool answered = ::poll(&ready, 1, 30000) == 1 && ::read(held[0], &said, 1) == 1;
  std::string error = said == 'y' ? write_text_file(path.string(), kNext).error() : "";
  ::close(done[1]);
  ::close(held[0]);
  ::waitpid(holder, nullptr, 0);
  ASSERT_TRUE(answered) << "the lease holder never started";
  if (said != 'y') GTEST_SKIP() << "no lease to be had on " << dir;
  EXPECT_EQ(error, "");
  EXPECT_EQ(read(path), kNext);
}

// A save never waits on another process: a FIFO that no one reads, chosen or
// put at the name by another user in a shared folder, is refused at once and
// nothing is written anywhere. Each save runs in a child, so that one that
// waits after all ends in a failure ("no answer" after 30 s), not in a hung
// suite.
TEST_F(WriteTextFile, AFifoNoOneReadsIsRefusedAtOnce) {
  const struct {
    const char* name;
    bool needs_root;
    mode_t folder_mode;
    uid_t fifo_owner;
    bool through_link;
  } cases[] = {
      {"the saver's own FIFO", false, 0700, ::geteuid(), false},
      {"the saver's own FIFO through a link", false, 0700, ::geteuid(), true},
      {"another user's FIFO in a sticky folder everyone may write", true, 01777, kStranger, false},
  };
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needs_root && ::geteuid() != 0) continue;
    auto folder = dir / std::to_string(index++);
    fs::create_directory(folder);
    ASSERT_EQ(::chmod(folder.c_str(), c.folder_mode), 0);
    auto fifo = folder / "export.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    ASSERT_EQ(::lchown(fifo.c_str(), c.fifo_owner, c.fifo_owner), 0);
    auto saved = fifo;
    if (c.through_link) {
      saved = folder / "link";
      fs::create_symlink("export.json", saved);
    }
    auto names = names_in(folder);

    EXPECT_EQ(answer_in_child([&] { return write_text_file(saved.string(), kNext).error(); }),
              "No such device or address (os error 6)");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(names_in(folder), names);
  }
}

// The memory devices' nodes, made in the test's folder: the device itself
// takes the text, or refuses it as only it does.
TEST_F(WriteTextFile, ACharacterDeviceIsWrittenNotReplaced) {
  const struct {
    const char* name;
    unsigned minor;
    const char* error;
  } devices[] = {
      {"null", 3, ""},
      {"full", 7, "No space left on device (os error 28)"},
  };
  for (const auto& device : devices) {
    SCOPED_TRACE(device.name);
    auto node = dir / device.name;
    if (::mknod(node.c_str(), S_IFCHR | 0600, ::makedev(1, device.minor)) != 0 && errno == EPERM)
      GTEST_SKIP() << "making a device node needs root";
    EXPECT_EQ(write_text_file(node.string(), kNext).error(), device.error);
    EXPECT_TRUE(fs::is_character_file(node));
  }
  EXPECT_EQ(names_in(dir), (std::vector<std::string>{"full", "null"}));
}

// The new text is private until it is whole: with or without unnamed files,
// no one the saved file does not allow can read it, and nothing of a killed
// save piles up.
namespace {

// write(2) that notes the new file's mode as its first byte is written.
mode_t mode_before_first_byte;
ssize_t notes_mode_then_writes(int fd, const void* data, std::size_t size) {
  struct stat status {};
  if (::lseek(fd, 0, SEEK_CUR) == 0 && ::fstat(fd, &status) == 0) mode_before_first_byte = status.st_mode & 07777;
  return ::write(fd, data, size);
}

// write(2) for a save in a child: writes 64 KiB, then says so on one pipe
// and waits on the other until the test kills it or ends.
int said_started = -1;
int wait_for_test = -1;
ssize_t writes_then_waits(int fd, const void* data, std::size_t size) {
  if (::lseek(fd, 0, SEEK_CUR) == 0) return ::write(fd, data, std::min<std::size_t>(size, 65536));
  char byte = 1;
  if (::write(said_started, &byte, 1) == 1) static_cast<void>(::read(wait_for_test, &byte, 1));
  errno = EIO;
  return -1;
}

// Files beside `file` that others than their owner may read.
std::vector<std::string> readable_by_others_beside(const fs::path& file) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(file.parent_path()))
    if (entry.path() != file && (entry.symlink_status().permissions() & (fs::perms::group_read | fs::perms::others_read)) !=
                                    fs::perms::none)
      names.push_back(entry.path().filename().string());
  return names;
}

}  // namespace

// Set-id and sticky bits included; where the test may give files away (as
// root), the file is another user's and stays so. A new file, private while
// written too, then takes 0666 less the umask.
TEST_F(WriteTextFile, TheNewTextIsTheOwnersAloneUntilWholeAndTheFileKeepsItsModeAndOwner) {
  auto path = dir / "export.json";
  const std::optional<mode_t> modes[] = {std::nullopt, 0600, 04755, 02750, 01644};
  mode_t old_mask = ::umask(022);
  for (std::optional<mode_t> mode : modes) {
    for (const auto& system : kFileSystems) {
      std::ostringstream file;
      if (mode) file << "mode " << std::oct << *mode;
      SCOPED_TRACE((mode ? file.str() : "a new file") + ", " + system.name);
      fs::remove(path);
      bool given = false;
      if (mode) {
        std::ofstream(path) << kPrevious;
        given = ::geteuid() == 0 && ::chown(path.c_str(), 65534, 65534) == 0;
        ASSERT_EQ(::chmod(path.c_str(), *mode), 0);
      }
      mode_t expected = mode.value_or(0644);
      mode_before_first_byte = 07777;

      EXPECT_EQ(write_text_file_with(path.string(), kNext, {notes_mode_then_writes, ::close, system.temporary})
                    .error(),
                "");
      EXPECT_EQ(mode_before_first_byte & 077, 0u) << "others may read: " << std::oct << mode_before_first_byte;
      EXPECT_EQ(mode_before_first_byte & ~expected, 0u) << "wider: " << std::oct << mode_before_first_byte;
      struct stat after {};
      ASSERT_EQ(::stat(path.c_str(), &after), 0);
      EXPECT_EQ(after.st_mode & 07777, expected) << std::oct << (after.st_mode & 07777);
      EXPECT_EQ(after.st_uid, given ? 65534u : ::geteuid());
      EXPECT_EQ(after.st_gid, given ? 65534u : ::getegid());
      EXPECT_EQ(read(path), kNext);
      EXPECT_EQ(names_in(dir), std::vector<std::string>{"export.json"});
    }
  }
  ::umask(old_mask);
}

TEST_F(WriteTextFile, ANameOfTheMostBytesAFolderAllowsIsSavedNewAndAgain) {
  const std::string name(NAME_MAX, 'n');
  for (const auto& system : kFileSystems) {
    SCOPED_TRACE(system.name);
    for (bool existing : {false, true}) {
      SCOPED_TRACE(existing ? "existing" : "new");
      fs::remove(dir / name);
      if (existing) std::ofstream(dir / name) << kPrevious;
      Reply saved = write_text_file_with((dir / name).string(), kNext, {::write, ::close, system.temporary});
      EXPECT_EQ(saved.error(), "");
      if (!saved.is_ok()) continue;
      EXPECT_EQ(read(dir / name), kNext);
      EXPECT_EQ(names_in(dir), std::vector<std::string>{name});
    }
  }
}

// A save in a child process, killed part-way: the file stays whole, nothing
// beside it is readable by others, a save meanwhile leaves the live save's
// file alone, and the next save after the kill clears what it left.
TEST_F(WriteTextFile, AKilledSaveLeavesNothingOthersCanReadAndTheNextSaveClearsIt) {
  const std::string large(std::size_t(4) << 20, 'l');
  for (const auto& system : kFileSystems) {
    SCOPED_TRACE(system.name);
    auto path = export_in(system.name);
    auto folder = path.parent_path();
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    int started[2], waiting[2];
    ASSERT_EQ(::pipe2(started, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(waiting, O_CLOEXEC), 0);
    pid_t child = ::fork();
    if (child == 0) {
      said_started = started[1];
      wait_for_test = waiting[0];
      ::close(waiting[1]);
      write_text_file_with(path.string(), large, {writes_then_waits, ::close, system.temporary});
      ::_exit(0);
    }
    ::close(started[1]);
    ::close(waiting[0]);
    pollfd ready{started[0], POLLIN, 0};
    EXPECT_EQ(::poll(&ready, 1, 30000), 1) << "the save never started writing";

    EXPECT_EQ(readable_by_others_beside(path), std::vector<std::string>{}) << "while it writes";
    auto while_written = names_in(folder);
    EXPECT_EQ(write_text_file_with(path.string(), kNext, {::write, ::close, system.temporary}).error(), "");
    EXPECT_EQ(names_in(folder), while_written) << "a save meanwhile";

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(started[0]);
    ::close(waiting[1]);
    EXPECT_EQ(read(path), kNext);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readable_by_others_beside(path), std::vector<std::string>{}) << "once killed";

    EXPECT_EQ(write_text_file_with(path.string(), kPrevious, {::write, ::close, system.temporary}).error(), "");
    EXPECT_EQ(names_in(folder), std::vector<std::string>{"export.json"}) << "after the next save";
  }
}
