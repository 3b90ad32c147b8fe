// A saved game's access-control list, carried from the old file to the one that replaces it.
#pragma once

#include <optional>
#include <string>

#include <sys/types.h>

namespace trabadillo {

// The list of the file at `path` (a link not followed) as the kernel stores it, or nothing
// when it has none beyond its mode.
std::optional<std::string> accessListOf(const char *path);

// The file's own mode with the group bits narrowed to the list's group entry: with a list, the
// group bits of a mode are the list's mask, which may let the group do more than its entry.
// An unreadable list narrows the group to nothing.
mode_t modeWithListsGroup(mode_t mode, const std::string &list);

// Gives the open file `fd` that list.
int setAccessList(int fd, const std::string &list);

// Takes from the open file `fd` the list it was given at its creation, from its folder's
// default list: 0 once it has none (a filesystem without lists has none to take).
int removeAccessList(int fd);

}  // namespace trabadillo
