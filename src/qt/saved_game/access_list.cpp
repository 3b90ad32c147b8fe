#include "qt/saved_game/access_list.h"

#include <cerrno>
#include <cstring>

#include <endian.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/xattr.h>

namespace trabadillo {

namespace {

constexpr const char *kAccessList = "system.posix_acl_access";

// Well beyond any list a person sets: each entry is eight bytes.
constexpr std::size_t kLargestList = 64 * 1024;

}  // namespace

std::optional<std::string> accessListOf(const char *path)
{
    std::string list(kLargestList, '\0');
    const ssize_t size = ::lgetxattr(path, kAccessList, list.data(), list.size());
    if (size <= 0)
        return std::nullopt;  // none (ENODATA), or a filesystem without lists
    list.resize(std::size_t(size));
    return list;
}

mode_t modeWithListsGroup(mode_t mode, const std::string &list)
{
    mode_t group = 0;
    posix_acl_xattr_header header {};
    if (list.size() >= sizeof header) {
        std::memcpy(&header, list.data(), sizeof header);
        // An unknown version or a cut-off last entry is not read, so the group stays at zero
        // unless its entry is found.
        for (std::size_t at = sizeof header; le32toh(header.a_version) == POSIX_ACL_XATTR_VERSION
             && at + sizeof(posix_acl_xattr_entry) <= list.size(); at += sizeof(posix_acl_xattr_entry)) {
            // Copied out because the string's bytes need not be aligned for the struct.
            posix_acl_xattr_entry entry {};
            std::memcpy(&entry, list.data() + at, sizeof entry);
            if (le16toh(entry.e_tag) == ACL_GROUP_OBJ)
                group = le16toh(entry.e_perm) & 07;
        }
    }
    // Mode 0674 with a group entry of 4 gives 0604 | 040 = 0644.
    return (mode & ~mode_t(070)) | (group << 3);
}

int setAccessList(int fd, const std::string &list)
{
    // Flags of 0 create the list or replace one already there.
    return ::fsetxattr(fd, kAccessList, list.data(), list.size(), 0);
}

int removeAccessList(int fd)
{
    return ::fremovexattr(fd, kAccessList) == 0 || errno == ENODATA || errno == EOPNOTSUPP ? 0 : -1;
}

}  // namespace trabadillo
