#include "qt/saved_game/qt_saved_game_file.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include <QFile>
#include <QFileInfo>

#include "qt/saved_game/access_list.h"

// A build without large files would fail to save in a folder of large inode numbers.
static_assert(sizeof(off_t) == 8 && sizeof(ino_t) == 8, "build with -D_FILE_OFFSET_BITS=64");

namespace trabadillo {

namespace {

bool writeAll(int fd, const std::string &text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += std::size_t(n);
    }
    return true;
}

// The game's own hidden names beside the saved game, a new one each time:
// ".Trabadillo.ini.<process>.<count>".
std::string nextHiddenName(const std::string &name)
{
    static unsigned count = 0;
    return "." + name + "." + std::to_string(::getpid()) + "." + std::to_string(++count);
}

// Whether `entry` is one of the game's own hidden names beside `name`.
bool isHiddenName(std::string_view entry, const std::string &name)
{
    const std::string prefix = "." + name + ".";
    if (!entry.starts_with(prefix))
        return false;
    entry.remove_prefix(prefix.size());
    const std::size_t dot = entry.find('.');
    const auto digits = [](std::string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return dot != std::string_view::npos && digits(entry.substr(0, dot)) && digits(entry.substr(dot + 1));
}

bool sameFile(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A save holds a lock on its hidden file from its creation until the file has the saved
// game's name; the lock ends with the process.
void markInUse(int fd) { ::flock(fd, LOCK_EX | LOCK_NB); }

// Another copy of the game may have just created a hidden file and not yet locked it: a file
// this young is never taken for a leftover. Seconds, not less, for a network folder whose
// server's clock runs a little apart from this machine's.
constexpr time_t kYoungestLeftover = 10;

// What a save of the game cut short left behind (a kill, a power cut): regular files of this
// user's under the game's own hidden names, not new, that no save holds. Another program's
// files, and the one a game still running writes, stay.
void removeStaleHiddenFiles(int folder, const std::string &name)
{
    DIR *entries = ::fdopendir(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!entries)
        return;
    const time_t now = ::time(nullptr);
    while (const dirent *entry = ::readdir(entries)) {
        struct stat status {};
        if (!isHiddenName(entry->d_name, name)
            || ::fstatat(::dirfd(entries), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid() || status.st_mtime > now - kYoungestLeftover)
            continue;
        constexpr int kLooking = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
        int fd = ::openat(::dirfd(entries), entry->d_name, O_RDONLY | kLooking);
        if (fd < 0)
            fd = ::openat(::dirfd(entries), entry->d_name, O_WRONLY | kLooking);  // a write-only game's
        const Descriptor file(fd);
        struct stat locked {}, named {};
        if (file.isOpen() && ::flock(file.get(), LOCK_EX | LOCK_NB) == 0 && ::fstat(file.get(), &locked) == 0
            && ::fstatat(::dirfd(entries), entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(locked, named))
            ::unlinkat(::dirfd(entries), entry->d_name, 0);
    }
    ::closedir(entries);
}

// Gives the unnamed file `fd` a fresh hidden name in `folder`; empty when it cannot. It is
// named through /proc, which leads to the open file only where /proc is the kernel's: in a
// chroot or container with a plain folder there, it may lead to anyone's file, so a name that
// does not hold the file written is taken back.
std::string nameUnnamed(int folder, int fd, const std::string &name)
{
    struct stat written {};
    if (::fstat(fd, &written) != 0)
        return {};
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string hidden = nextHiddenName(name);
        if (::linkat(AT_FDCWD, self.c_str(), folder, hidden.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            struct stat named {};
            if (::fstatat(folder, hidden.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(named, written))
                return hidden;
            ::unlinkat(folder, hidden.c_str(), 0);
            return {};
        }
        if (errno != EEXIST)
            break;
    }
    return {};
}

// A new file of the game's own in `folder` under a fresh hidden name, never one that stood
// there before nor through a link: its name, and the open descriptor.
std::pair<std::string, int> createHiddenFile(int folder, const std::string &name, mode_t mode)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string hidden = nextHiddenName(name);
        const int fd = ::openat(folder, hidden.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0)
            return {hidden, fd};
        if (errno != EEXIST)
            break;
    }
    return {{}, -1};
}

}  // namespace

void keepRunningWhenFilesGrowTooLarge()
{
    // Under a file-size limit a write past it raises SIGXFSZ, which ends the process and the
    // game with it; caught, the write fails with EFBIG and the save reports its failure. Caught
    // rather than ignored: a program the game starts (the opener, the browser it starts) gets
    // the signal's default back when it starts, where an ignored signal would stay ignored.
    struct sigaction action {};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGXFSZ, &action, nullptr);
}

SaveCalls systemSaveCalls()
{
    return {
        .openUnnamed = [](int folder, mode_t mode) { return ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode); },
        .chmod = [](int fd, mode_t mode) { return ::fchmod(fd, mode); },
        .setAccessList = [](int fd, const std::string &list) { return setAccessList(fd, list); },
        .removeAccessList = [](int fd) { return removeAccessList(fd); },
        .sync = [](int fd) { return ::fsync(fd); },
        .rename = [](int folder, const char *from, const char *to) { return ::renameat(folder, from, folder, to); },
    };
}

QtSavedGameFile::QtSavedGameFile(QString path, SaveCalls calls)
    : m_path(std::move(path))
    , m_calls(std::move(calls))
{
}

bool QtSavedGameFile::replace(const std::string &text)
{
    // The new game goes into a file the game creates itself, beside the old one, and takes its
    // name in one rename: nothing at the name is ever opened, so a link there (or one swapped
    // in meanwhile) is replaced like a file and what it points to stays untouched. A folder,
    // FIFO, socket or device in its place is left alone.
    const QFileInfo where(m_path);
    const std::string name = QFile::encodeName(where.fileName()).toStdString();
    const Descriptor folder(::open(QFile::encodeName(where.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen() || name.empty())
        return false;
    struct stat old {};
    const bool hadOld = ::fstatat(folder.get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (hadOld ? !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode) : errno != ENOENT)
        return false;
    const bool oldFile = hadOld && S_ISREG(old.st_mode);
    // A saved game the player made read-only stays as it is, as writing into it would.
    if (oldFile && ::faccessat(folder.get(), name.c_str(), W_OK, AT_EACCESS) != 0)
        return false;
    if (!std::exchange(m_cleaned, true))
        removeStaleHiddenFiles(folder.get(), name);

    // An old game keeps its permissions and access list, never its special bits, and the new
    // file is never readable by more than the old one was, not even while it is written; a new
    // game gets the ordinary ones.
    OldAccess access;
    if (oldFile)
        access = {.mode = old.st_mode & 0777, .keep = true, .list = accessListOf(QFile::encodeName(m_path).constData())};
    HiddenFile hidden = writeHiddenFile(folder.get(), name, access, text);
    if (hidden.name.empty())
        return false;
    // Still held: another copy of the game saving here leaves it alone until it has the name.
    if (m_calls.rename(folder.get(), hidden.name.c_str(), name.c_str()) != 0) {
        ::unlinkat(folder.get(), hidden.name.c_str(), 0);
        return false;
    }
    hidden.held.close();
    m_calls.sync(folder.get());  // the rename itself on disk; the game is saved either way
    return true;
}

QtSavedGameFile::HiddenFile QtSavedGameFile::writeHiddenFile(int folder, const std::string &name, const OldAccess &access,
                                                             const std::string &text)
{
    // Until the file carries the old list, its group bits are the group's own: no more than
    // the list's group entry allows (with a list, the old file's group bits are its mask).
    const mode_t mode = access.list ? modeWithListsGroup(access.mode, *access.list) : access.mode;
    // Made for the owner alone: a folder's default list gives a new file's entries the
    // creation mode's group bits, and nobody it names may open the file before it has the
    // old game's rights.
    const mode_t creationMode = access.keep ? mode & 0700 : mode;
    // Held by this save from here on, and synced whole.
    const auto fill = [&](Descriptor &file) {
        markInUse(file.get());
        // An old game with no list of its own gets none from the folder either.
        if (access.keep && !access.list && m_calls.removeAccessList(file.get()) != 0)
            return false;
        if (access.keep)
            m_calls.chmod(file.get(), mode);  // a courtesy: a filesystem without modes refuses it, and saves
        if (access.list)
            m_calls.setAccessList(file.get(), *access.list);  // where it cannot, the group stays narrowed
        return writeAll(file.get(), text) && m_calls.sync(file.get()) == 0;
    };
    // Closed to hear of a write that failed late; the lock stays with a second descriptor of
    // the same open file.
    const auto closeKeepingLock = [](Descriptor &file) {
        Descriptor held(::fcntl(file.get(), F_DUPFD_CLOEXEC, 0));
        return held.isOpen() && file.close() ? std::move(held) : Descriptor();
    };

    // Unnamed until it is whole, where the filesystem can: a save cut short leaves nothing.
    Descriptor unnamed(m_calls.openUnnamed(folder, creationMode));
    if (unnamed.isOpen()) {
        if (!fill(unnamed))
            return {};
        std::string hidden = nameUnnamed(folder, unnamed.get(), name);
        if (!hidden.empty()) {
            Descriptor held = closeKeepingLock(unnamed);
            if (held.isOpen())
                return {std::move(hidden), std::move(held)};
            ::unlinkat(folder, hidden.c_str(), 0);
            return {};
        }
        unnamed.close();  // no /proc to name it through: a named one instead
    }
    auto [hidden, fd] = createHiddenFile(folder, name, creationMode);
    Descriptor named(fd);
    if (!named.isOpen())
        return {};
    const bool written = fill(named);
    Descriptor held = closeKeepingLock(named);
    if (!written || !held.isOpen()) {
        ::unlinkat(folder, hidden.c_str(), 0);
        return {};
    }
    return {std::move(hidden), std::move(held)};
}

std::optional<std::string> QtSavedGameFile::read(std::size_t maxBytes)
{
    // Opening a FIFO for reading waits for a writer, and reading one waits for its data: the
    // file is opened without waiting and read only when it is a regular file (through a link
    // or not), which never blocks.
    const Descriptor file(::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.isOpen())
        return std::nullopt;
    const int fd = file.get();
    std::optional<std::string> text;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        text.emplace(maxBytes, '\0');
        std::size_t got = 0;
        while (got < maxBytes) {
            const ssize_t n = ::read(fd, text->data() + got, maxBytes - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                text.reset();
                break;
            }
            if (n == 0)
                break;
            got += std::size_t(n);
        }
        if (text)
            text->resize(got);
    }
    return text;
}

}  // namespace trabadillo
