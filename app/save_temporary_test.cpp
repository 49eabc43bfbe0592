// The file a save writes before it takes the saved file's name, in a folder
// other users share: names no one can foresee, never a name that is there,
// nothing of theirs removed, nothing left when the save fails.
#include "app/testing/save_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>

namespace {

using namespace save_testing;

class SaveTemporaries : public SaveFolder {};

const std::string kNext = "{\"export\": \"the new one\"}\n";

std::string hex(std::uint32_t value) {
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08x", value);
  return digits;
}

// write(2) that notes the name the file being written has in `named_in`.
fs::path named_in;
std::string noted_name;
ssize_t notes_name_then_writes(int fd, const void* data, std::size_t size) {
  struct stat open {};
  ::fstat(fd, &open);
  for (const auto& entry : fs::directory_iterator(named_in)) {
    struct stat named {};
    if (::lstat(entry.path().c_str(), &named) == 0 && named.st_ino == open.st_ino)
      noted_name = entry.path().filename().string();
  }
  return ::write(fd, data, size);
}

// The start of the names of `target`'s temporaries, up to their unique part
// of 8 digits and ".tmp": seen on a named temporary while it is written.
std::string temporary_stem(const fs::path& target) {
  named_in = target.parent_path();
  noted_name.clear();
  write_text_file_with(target.string(), kPrevious,
                       {notes_name_then_writes, ::close, {.open_unnamed = no_unnamed_files}});
  return noted_name.size() > 12 ? noted_name.substr(0, noted_name.size() - 12) : "no temporary seen";
}

// write(2) that notes the names in `named_in` as the first byte is written.
std::vector<std::string> names_while_written;
ssize_t notes_names_then_writes(int fd, const void* data, std::size_t size) {
  if (::lseek(fd, 0, SEEK_CUR) == 0) names_while_written = names_in(named_in);
  return ::write(fd, data, size);
}

void give_to_stranger(const fs::path& path) { ASSERT_EQ(::lchown(path.c_str(), kStranger, kStranger), 0); }

}  // namespace

// Where the file system has unnamed files and /proc names open ones, a save
// in progress has put no name beside the file: a killed one leaves nothing.
TEST_F(SaveTemporaries, WhereUnnamedFilesAreHadASaveInProgressNamesNothingBesideTheFile) {
  int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  int unnamed = open_unnamed_file(folder, 0600);
  ::close(folder);
  if (unnamed < 0) GTEST_SKIP() << "the file system under " << dir << " has no unnamed files";
  bool named_by_proc = fs::exists("/proc/self/fd/" + std::to_string(unnamed));
  ::close(unnamed);
  if (!named_by_proc) GTEST_SKIP() << "no /proc names open files";
  const struct {
    const char* name;
    bool existing;
  } cases[] = {{"a new file", false}, {"a file saved again", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto path = dir / c.name / "export.json";
    fs::create_directory(path.parent_path());
    if (c.existing) std::ofstream(path) << kPrevious;
    named_in = path.parent_path();
    names_while_written = {"the save wrote nothing"};

    EXPECT_EQ(write_text_file_with(path.string(), kNext, {notes_names_then_writes, ::close}).error(), "");
    EXPECT_EQ(names_while_written, c.existing ? std::vector<std::string>{"export.json"} : std::vector<std::string>{});
    EXPECT_EQ(read(path), kNext);
  }
}

// Another user who knows the saving process's id makes first every name that
// id could lead to: the save takes others.
TEST_F(SaveTemporaries, NamesCannotBeForeseenFromTheProcessId) {
  if (!as_root()) GTEST_SKIP() << "other users are only to be had as root";
  for (const auto& system : kFileSystems) {
    SCOPED_TRACE(system.name);
    auto path = export_in(system.name);
    auto folder = path.parent_path();
    std::string stem = temporary_stem(path);
    for (std::uint32_t serial = 0; serial < 1024; ++serial) {
      auto taken = folder / (stem + hex((std::uint32_t(::getpid()) << 10) ^ serial) + ".tmp");
      std::ofstream(taken) << "theirs";
      give_to_stranger(taken);
    }
    EXPECT_EQ(write_text_file_with(path.string(), kNext, {::write, ::close, system.temporary}).error(), "");
    EXPECT_EQ(read(path), kNext);
    EXPECT_EQ(names_in(folder).size(), 1025u);
  }
}

// What a killed save of this user left (a regular file of the temporaries'
// names whose lock is free) is removed by the next save of the file; nothing
// else that looks like it.
TEST_F(SaveTemporaries, TheNextSaveRemovesOnlyWhatThisUsersKilledSavesLeft) {
  if (!as_root()) GTEST_SKIP() << "other users and device nodes are only to be had as root";
  auto path = dir / "export.json";
  std::string stem = temporary_stem(path);
  auto left = dir / (stem + "0badf00d.tmp");
  std::ofstream(left) << "left by a killed save";
  const struct {
    const char* what;
    std::string name;
    void (*make)(const fs::path&);
  } others[] = {
      {"another user's file", stem + "5ca1ab1e.tmp",
       [](const fs::path& p) {
         std::ofstream(p) << "theirs";
         give_to_stranger(p);
       }},
      {"a FIFO", stem + "f1f0f1f0.tmp", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"the null device", stem + "00000003.tmp",
       [](const fs::path& p) { ASSERT_EQ(::mknod(p.c_str(), S_IFCHR | 0600, ::makedev(1, 3)), 0); }},
      {"the full device", stem + "00000007.tmp",
       [](const fs::path& p) { ASSERT_EQ(::mknod(p.c_str(), S_IFCHR | 0600, ::makedev(1, 7)), 0); }},
      {"a longer name", stem + "123456789.tmp", [](const fs::path& p) { std::ofstream(p) << "mine"; }},
      {"a shorter name", stem + "1234567.tmp", [](const fs::path& p) { std::ofstream(p) << "mine"; }},
  };
  std::vector<std::string> kept = {"export.json"};
  for (const auto& other : others) {
    SCOPED_TRACE(other.what);
    other.make(dir / other.name);
    kept.push_back(other.name);
  }
  std::sort(kept.begin(), kept.end());

  EXPECT_EQ(write_text_file(path.string(), kNext).error(), "");
  EXPECT_FALSE(fs::exists(left));
  EXPECT_EQ(names_in(dir), kept);
}

// A random source that gives `kTaken` first, then other numbers.
namespace {

constexpr std::uint32_t kTaken = 0x7a4e0001;
int draws = 0;
ssize_t taken_first(void* buffer, std::size_t size, unsigned) {
  std::uint32_t value = draws++ == 0 ? kTaken : 0x0f4e0000 + std::uint32_t(draws);
  std::memcpy(buffer, &value, std::min(size, sizeof value));
  return ssize_t(std::min(size, sizeof value));
}

}  // namespace

// Another user's file that has the name a save draws is neither written nor
// taken over: the save draws another name.
TEST_F(SaveTemporaries, ANameThatIsThereIsNeverTaken) {
  if (!as_root()) GTEST_SKIP() << "other users are only to be had as root";
  for (const auto& system : kFileSystems) {
    SCOPED_TRACE(system.name);
    auto path = export_in(system.name);
    auto folder = path.parent_path();
    std::string theirs = temporary_stem(path) + hex(kTaken) + ".tmp";
    std::ofstream(folder / theirs) << "theirs";
    give_to_stranger(folder / theirs);
    ASSERT_EQ(::chmod((folder / theirs).c_str(), 0644), 0);

    SaveTemporary::System drawing_taken_first = system.temporary;
    drawing_taken_first.random = taken_first;
    draws = 0;
    EXPECT_EQ(write_text_file_with(path.string(), kNext, {::write, ::close, drawing_taken_first}).error(), "");
    EXPECT_GE(draws, 2) << "the taken name was never drawn";
    EXPECT_EQ(read(path), kNext);
    EXPECT_EQ(read(folder / theirs), "theirs");
    struct stat status {};
    ASSERT_EQ(::stat((folder / theirs).c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, kStranger);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
    EXPECT_EQ(names_in(folder), (std::vector<std::string>{theirs, "export.json"}));
  }
}

// In a sticky folder a user may write another user's file but not replace
// it: the save fails with the system's refusal, and its new file goes.
TEST_F(SaveTemporaries, ASaveWhoseRenameIsRefusedLeavesNothingBesideTheFile) {
  if (!as_root()) GTEST_SKIP() << "other users are only to be had as root";
  for (const auto& system : kFileSystems) {
    SCOPED_TRACE(system.name);
    auto path = export_in(system.name);
    auto folder = path.parent_path();
    ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
    give_to_stranger(path);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);

    EXPECT_EQ(save_as(kUser, kUser, path, kNext, system.temporary), "Operation not permitted (os error 1)");
    EXPECT_EQ(read(path), kPrevious);
    EXPECT_EQ(names_in(folder), std::vector<std::string>{"export.json"});
  }
}
