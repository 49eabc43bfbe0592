#pragma once
// The file a save writes before it takes the saved file's name. It has no
// name at all where the file system allows that, so that a killed save leaves
// nothing; otherwise a short name of fixed length, so that any name the
// folder allows can be saved, and what a killed save left beside a file is
// removed by the next save of that file.

#include "core/reply.h"

#include <sys/types.h>

#include <string>
#include <string_view>

class SaveTemporary {
 public:
  // Opens an unnamed file in the folder; a file system without them answers
  // EOPNOTSUPP, EISDIR or EINVAL.
  using OpenUnnamed = int (*)(int folder, mode_t mode);

  // A new file in `folder` (an open descriptor) for the file named `name`
  // there, created with `mode` less the umask. Stale files of earlier saves
  // of `name` are removed first.
  SaveTemporary(int folder, std::string_view name, mode_t mode, OpenUnnamed open_unnamed);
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

  int folder_;
  std::string target_;
  std::string stem_;
  std::string name_;  // empty while it has none
  int fd_ = -1;
  int claim_ = -1;
  Reply created_ = Reply::ok();
};

int open_unnamed_file(int folder, mode_t mode);
