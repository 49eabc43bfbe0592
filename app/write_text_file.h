#pragma once
// Writes a text file the page exports (configuration, logs) where the user
// chose. A regular file is replaced whole or not at all: the bytes go to a
// new file beside it that only its owner can read, flushed to disk, given the
// file's owner, ACL and mode and renamed over it, so a write that fails
// part-way (disk full, a size limit, an I/O error) or a save that is killed
// leaves the previous file as it was. Links at the end of the path are
// followed only where the kernel would follow them.

#include "app/save_temporary.h"
#include "core/reply.h"

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

Reply write_text_file(std::string path, std::string contents);

// open(2) of the file at the end of the links, as a save does it.
int open_target(const char* path, int flags);

// The system calls that can fail part-way, replaceable so that tests can make
// them write less or fail; what the temporary asks of the system; and the
// open of the file at the end of the links, where tests make a link appear
// after the links were followed.
struct FileWriteCalls {
  ssize_t (*write)(int fd, const void* data, std::size_t size);
  int (*close)(int fd);
  SaveTemporary::System temporary = {};
  int (*open)(const char* path, int flags) = open_target;
};

Reply write_text_file_with(const std::string& path, std::string_view contents, const FileWriteCalls& calls);
