// Who may reach a saved file: a save neither writes where the kernel would
// not let it through a link, nor lets anyone read the new text whom the old
// file did not let read it. Other users are ids no account holds.
#include "app/testing/save_folder.h"

#include <gtest/gtest.h>

#include <acl/libacl.h>
#include <sched.h>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <optional>

namespace {

using namespace save_testing;

class SaveAccess : public SaveFolder {};

const std::string kNext = "{\"export\": \"the new one\"}\n";

struct Owner {
  uid_t uid;
  gid_t gid;
};

Owner owner_of(const fs::path& path) {
  struct stat status {};
  ::lstat(path.c_str(), &status);
  return {status.st_uid, status.st_gid};
}

bool operator==(Owner a, Owner b) { return a.uid == b.uid && a.gid == b.gid; }

void make_file(const fs::path& path, const std::string& text, Owner owner, mode_t mode) {
  std::ofstream(path) << text;
  ASSERT_EQ(::chown(path.c_str(), owner.uid, owner.gid), 0);
  ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

void make_folder(const fs::path& path, Owner owner, mode_t mode) {
  fs::create_directory(path);
  ASSERT_EQ(::chown(path.c_str(), owner.uid, owner.gid), 0);
  ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

void make_link(const fs::path& path, const fs::path& to, Owner owner) {
  fs::create_symlink(to, path);
  ASSERT_EQ(::lchown(path.c_str(), owner.uid, owner.gid), 0);
}

}  // namespace

// In a sticky folder that everyone may write (like /tmp), another user's link
// may lead onto a file only the saver may write: it is followed only where
// the kernel would follow it for the saver, whatever this machine's setting.
// A refused save writes nothing anywhere; a followed link stays a link.
TEST_F(SaveAccess, ALinkInASharedFolderIsFollowedOnlyWhereTheKernelWouldFollowIt) {
  if (!as_root()) GTEST_SKIP() << "other users are only to be had as root";
  const struct {
    const char* name;
    uid_t saver;
    mode_t folder_mode;
    uid_t link_owner;
    bool through_savers_link;  // the path saved is a link of the saver's own to that link
    bool followed;
  } cases[] = {
      {"another user's link, root saves", 0, 01777, kStranger, false, false},
      {"root's own link", 0, 01777, 0, false, true},
      {"the folder owner's link", 0, 01777, kFolderOwner, false, true},
      {"root's own link to another user's link there", 0, 01777, kStranger, true, false},
      {"another user's link, the folder not sticky", 0, 0777, kStranger, false, true},
      {"another user's link, only the folder's group may write", 0, 01775, kStranger, false, true},
      {"another user's link, an ordinary user saves", kUser, 01777, kStranger, false, false},
      {"an ordinary user's own link", kUser, 01777, kUser, false, true},
  };
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto place = dir / std::to_string(index++);
    fs::create_directory(place);
    Owner saver{c.saver, c.saver};
    auto mine = place / "mine";
    auto shared = place / "shared";
    auto target = mine / "target";
    auto link = shared / "export.json";
    make_folder(mine, saver, 0700);
    make_file(target, kPrevious, saver, 0600);
    make_folder(shared, {kFolderOwner, kFolderOwner}, c.folder_mode);
    make_link(link, target, {c.link_owner, c.link_owner});
    fs::path saved = link;
    if (c.through_savers_link) {
      saved = mine / "to-shared.json";
      make_link(saved, link, saver);
    }

    EXPECT_EQ(save_as(saver.uid, saver.gid, saved, kNext), c.followed ? "" : "Permission denied (os error 13)");
    EXPECT_EQ(read(target), c.followed ? kNext : kPrevious);
    EXPECT_TRUE(owner_of(target) == saver);
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), target);
    EXPECT_EQ(names_in(shared), std::vector<std::string>{"export.json"});
    EXPECT_EQ(names_in(mine), c.through_savers_link ? (std::vector<std::string>{"target", "to-shared.json"})
                                                    : std::vector<std::string>{"target"});
  }
}

// Another user may put a link at the name while a save runs, after it
// followed the links and before it opens the file (here the open itself
// makes it). The save does not go through it: neither into a FIFO someone
// reads nor taking a file's owner and mode for the one it makes.
namespace {

fs::path plant_at;
fs::path plant_to;
int plants_link_then_opens(const char* path, int flags) {
  if (path == plant_at.string() && !fs::is_symlink(plant_at)) make_link(plant_at, plant_to, {kStranger, kStranger});
  return open_target(path, flags);
}

}  // namespace

TEST_F(SaveAccess, ALinkMadeAfterTheLinksWereFollowedIsNotGoneThrough) {
  if (!as_root()) GTEST_SKIP() << "other users are only to be had as root";
  const struct {
    const char* name;
    bool fifo;  // else a private file of the saver's
  } cases[] = {{"a FIFO someone reads", true}, {"the saver's private file", false}};
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto place = dir / std::to_string(index++);
    auto mine = place / "mine";
    auto shared = place / "shared";
    fs::create_directory(place);
    make_folder(mine, {0, 0}, 0700);
    make_folder(shared, {kFolderOwner, kFolderOwner}, 01777);
    plant_to = mine / "target";
    plant_at = shared / "export.json";
    int reader = -1;
    if (c.fifo) {
      ASSERT_EQ(::mkfifo(plant_to.c_str(), 0600), 0);
      reader = ::open(plant_to.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      ASSERT_GE(reader, 0);
    } else {
      make_file(plant_to, kPrevious, {0, 0}, 04700);
    }

    EXPECT_EQ(write_text_file_with(plant_at.string(), kNext, {::write, ::close, {}, plants_link_then_opens}).error(),
              "Too many levels of symbolic links (os error 40)");
    if (c.fifo) {
      char got[256];
      ssize_t n = ::read(reader, got, sizeof got);
      ::close(reader);
      EXPECT_EQ(std::string(got, std::size_t(std::max<ssize_t>(n, 0))), "") << "the FIFO's reader got the text";
    } else {
      EXPECT_EQ(read(plant_to), kPrevious);
    }
    ASSERT_TRUE(fs::is_symlink(plant_at));
    EXPECT_EQ(names_in(shared), std::vector<std::string>{"export.json"});
    EXPECT_EQ(names_in(mine), std::vector<std::string>{"target"});
  }
}

// The same people read a file before and after a save: its access ACL is
// kept, and none comes from its folder's default ACL. A new file takes the
// folder's default, as any file made there does.
namespace {

// The ACL's entries in short form with numeric ids ("u::rw-,u:3900101:rw-,…").
std::string acl_text(const fs::path& path, acl_type_t type = ACL_TYPE_ACCESS) {
  acl_t acl = ::acl_get_file(path.c_str(), type);
  if (!acl) return std::string("unreadable: ") + std::strerror(errno);
  char* text = ::acl_to_any_text(acl, nullptr, ',', TEXT_ABBREVIATE | TEXT_NUMERIC_IDS);
  std::string entries = text ? text : "";
  ::acl_free(text);
  ::acl_free(acl);
  return entries;
}

// 0 or the error.
int set_acl(const fs::path& path, const char* entries, acl_type_t type) {
  acl_t acl = ::acl_from_text(entries);
  if (!acl) return errno;
  int code = ::acl_set_file(path.c_str(), type, acl) == 0 ? 0 : errno;
  ::acl_free(acl);
  return code;
}

const char* const kFolderDefault = "u::rwx,u:3900101:rw-,g::r-x,m::rwx,o::---";

struct Reader {
  uid_t uid;
  gid_t gid;
  bool reads;
};

}  // namespace

TEST_F(SaveAccess, ASavedFileKeepsItsAccessAclAndTakesNoneFromItsFolder) {
  if (!as_root()) GTEST_SKIP() << "other users are only to be had as root";
  if (set_acl(dir, "u::rwx,g::r-x,o::r-x", ACL_TYPE_ACCESS) == ENOTSUP)
    GTEST_SKIP() << "the file system under " << dir << " keeps no ACLs";
  const struct {
    const char* name;
    const char* folder_default;       // none when null
    std::optional<mode_t> mode;       // a new file when none
    const char* file_acl;             // none when null
    std::vector<Reader> readers;
  } cases[] = {
      {"an ACL that lets a user read and the group not", nullptr, 0660, "u::rw-,u:3900101:rw-,g::---,m::rw-,o::---",
       {{kUser, kUser, true}, {kStranger, kGroup, false}}},
      {"no ACL, in a folder whose default ACL names a user", kFolderDefault, 0640, nullptr,
       {{kUser, kUser, false}, {kStranger, kGroup, true}}},
      {"an ACL naming another group, in a folder whose default ACL names a user", kFolderDefault, 0660,
       "u::rw-,g::---,g:3900104:r--,m::r--,o::---",
       {{kUser, kUser, false}, {kStranger, kGroup, false}, {kStranger, kFolderOwner, true}}},
      {"a new file in a folder whose default ACL names a user", kFolderDefault, std::nullopt, nullptr,
       {{kUser, kUser, true}}},
  };
  int index = 0;
  for (const auto& c : cases) {
    for (const auto& system : kFileSystems) {
      SCOPED_TRACE(std::string(c.name) + ", " + system.name);
      auto folder = dir / std::to_string(index++);
      fs::create_directory(folder);
      auto path = folder / "export.json";
      // What the file's permissions must be after the save: those it had
      // before the folder got its default ACL, or those of a file the system
      // makes there.
      auto model = c.mode ? path : folder / "made by the system";
      mode_t old_mask = ::umask(022);
      if (c.mode) make_file(path, kPrevious, {0, kGroup}, *c.mode);
      if (c.file_acl) {
        ASSERT_EQ(set_acl(path, c.file_acl, ACL_TYPE_ACCESS), 0);
      }
      if (c.folder_default) {
        ASSERT_EQ(set_acl(folder, c.folder_default, ACL_TYPE_DEFAULT), 0);
      }
      if (!c.mode) ::close(::open(model.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
      std::string acl_before = acl_text(model);
      struct stat before {};
      ASSERT_EQ(::stat(model.c_str(), &before), 0);

      Reply saved = write_text_file_with(path.string(), kNext, {::write, ::close, system.temporary});
      ::umask(old_mask);
      EXPECT_EQ(saved.error(), "");
      EXPECT_EQ(acl_text(path), acl_before);
      struct stat after {};
      ASSERT_EQ(::stat(path.c_str(), &after), 0);
      EXPECT_EQ(after.st_mode, before.st_mode) << std::oct << after.st_mode << " instead of " << before.st_mode;
      EXPECT_EQ(after.st_uid, before.st_uid);
      EXPECT_EQ(after.st_gid, before.st_gid);
      for (const Reader& reader : c.readers) {
        SCOPED_TRACE("user " + std::to_string(reader.uid) + ", group " + std::to_string(reader.gid));
        std::string got = read_as(reader.uid, reader.gid, path);
        EXPECT_EQ(got, reader.reads ? kNext : "refused: Permission denied");
      }
    }
  }
}

// A file system that keeps no ACLs (ramfs here; a FAT memory stick alike)
// saves as it always did: the file keeps its mode and group. Mounted in a
// child's own mount namespace, which no one else sees.
TEST_F(SaveAccess, OnAFileSystemWithoutAclsAFileSavesWithItsModeAndGroup) {
  if (!as_root()) GTEST_SKIP() << "mounting a file system needs root";
  auto mount_point = dir / "ramfs";
  fs::create_directory(mount_point);
  for (const auto& system : kFileSystems) {
    SCOPED_TRACE(system.name);
    std::string seen = answer_in_child([&] {
      if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          ::mount("tamvik-test", mount_point.c_str(), "ramfs", 0, nullptr) != 0)
        return std::string("no ramfs: ") + std::strerror(errno);
      if (::acl_get_file(mount_point.c_str(), ACL_TYPE_ACCESS) || errno != ENOTSUP) return std::string("it keeps ACLs");
      auto path = mount_point / "export.json";
      make_file(path, kPrevious, {0, kGroup}, 0640);
      std::string error = write_text_file_with(path.string(), kNext, {::write, ::close, system.temporary}).error();
      struct stat after {};
      ::stat(path.c_str(), &after);
      std::ostringstream seen;
      seen << "error \"" << error << "\", mode " << std::oct << (after.st_mode & 07777) << std::dec << ", group "
           << after.st_gid << ", " << read(path);
      return seen.str();
    });
    if (seen.starts_with("no ramfs")) GTEST_SKIP() << seen;
    EXPECT_EQ(seen, "error \"\", mode 640, group " + std::to_string(kGroup) + ", " + kNext);
  }
}
