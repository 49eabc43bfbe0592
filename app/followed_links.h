#pragma once
// The file a save writes once the links at the end of the chosen path are
// followed. The save resolves them itself, to put the new file beside the
// file they name and keep the links as links; so it must also refuse what
// the kernel refuses in shared folders (like /tmp): there another user's link
// may lead anywhere, for instance onto a file only root may write.

#include <string>

struct FollowedLinks {
  std::string path;  // the file at the end of the links
  int error = 0;     // EACCES when a link on the way may not be followed
};

// In a sticky folder that everyone may write, only a link of this process's
// user or of the folder's owner is followed, whatever the machine's own
// setting (fs.protected_symlinks); elsewhere every link is.
FollowedLinks follow_links(std::string path);
