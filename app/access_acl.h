#pragma once
// The users and groups a file's access ACL names beyond its owner, group and
// others. A file that replaces another takes its ACL, no more and no less: a
// new file would otherwise drop it (and its group bits then open the file to
// the whole group) and take its folder's default ACL instead.

#include "core/reply.h"

// Gives the open file `to` exactly the access ACL of the open file `from`;
// the permission bits of its mode follow (the group's are the ACL's mask). A
// file system that keeps no ACLs has none to give.
Reply copy_access_acl(int from, int to);
