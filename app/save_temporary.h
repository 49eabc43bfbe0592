#pragma once
// The file a save writes before it takes the saved file's name. It has no
// name at all where the file system allows that and /proc can name it later,
// so that a killed save leaves nothing; otherwise a short name of fixed
// length that no one can foresee, so that any name the folder allows can be
// saved, and what a killed save left beside a file is removed by the next
// save of that file.

#include "core/reply.h"

#include <sys/random.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

int open_unnamed_file(int folder, mode_t mode);

class SaveTemporary {
 public:
  // What a temporary asks of the system, replaceable so that tests can stand
  // for a file system without unnamed files, a system without /proc or a
  // random source they can foresee.
  struct System {
    // Opens an unnamed file in the folder; a file system without them answers
    // EOPNOTSUPP, EISDIR or EINVAL.
    int (*open_unnamed)(int folder, mode_t mode) = open_unnamed_file;
    // Where the system names the process's open files: an unnamed file is
    // given a name from there, so without it a named file serves.
    const char* open_files = "/proc/self/fd";
    // Where the temporaries' names come from: no one can foresee them.
    ssize_t (*random)(void* buffer, std::size_t size, unsigned flags) = ::getrandom;
  };

  // A new file in `folder` (an open descriptor) for the file named `name`
  // there, created with `mode` less the umask. Stale files of earlier saves
  // of `name` are removed first.
  SaveTemporary(int folder, std::string_view name, mode_t mode, const System& system);
  ~SaveTemporary();
  SaveTemporary(const SaveTemporary&) = delete;
  SaveTemporary& operator=(const SaveTemporary&) = delete;

  // The error when it could not be created; then there is nothing to write.
  const Reply& created() const { return created_; }
  // For writing; the caller closes it. The file stays claimed until this ends.
  int fd() const { return fd_; }
  // Gives the written file the saved file's name.
  Reply replace_target();

 private:
  Reply create_named(mode_t mode);
  bool unnamed_can_be_linked() const;
  std::string unnamed_path() const;

  int folder_;
  System system_;
  std::string target_;
  std::string stem_;
  std::string name_;  // empty while it has none
  int fd_ = -1;
  int claim_ = -1;
  Reply created_ = Reply::ok();
};
