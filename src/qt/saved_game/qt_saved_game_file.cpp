#include "qt/saved_game/qt_saved_game_file.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include <QFile>
#include <QFileInfo>

#include "qt/desktop/descriptor.h"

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

// While a save writes its hidden file, it holds a lock on it, which ends with the process.
void markInUse(int fd) { ::flock(fd, LOCK_EX | LOCK_NB); }

// What a save of the game cut short left behind (a kill, a power cut): regular files of this
// user's under the game's own hidden names that no save holds. Another program's files, and
// the one a game still running writes, stay.
void removeStaleHiddenFiles(int folder, const std::string &name)
{
    DIR *entries = ::fdopendir(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!entries)
        return;
    while (const dirent *entry = ::readdir(entries)) {
        struct stat status {};
        if (!isHiddenName(entry->d_name, name)
            || ::fstatat(::dirfd(entries), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
            continue;
        constexpr int kLooking = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
        int fd = ::openat(::dirfd(entries), entry->d_name, O_RDONLY | kLooking);
        if (fd < 0)
            fd = ::openat(::dirfd(entries), entry->d_name, O_WRONLY | kLooking);  // a write-only game's
        const Descriptor file(fd);
        if (file.isOpen() && ::flock(file.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(::dirfd(entries), entry->d_name, 0);
    }
    ::closedir(entries);
}

// Gives the unnamed file `fd` a fresh hidden name in `folder`; empty when it cannot (no
// /proc to name it through).
std::string nameUnnamed(int folder, int fd, const std::string &name)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string hidden = nextHiddenName(name);
        if (::linkat(AT_FDCWD, self.c_str(), folder, hidden.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return hidden;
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
        [](int folder, mode_t mode) { return ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode); },
        [](int fd, mode_t mode) { return ::fchmod(fd, mode); },
        [](int fd) { return ::fsync(fd); },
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
    removeStaleHiddenFiles(folder.get(), name);

    // An old game keeps its permissions, never its special bits, and the new file is never
    // readable by more than the old one was, not even while it is written; a new game gets
    // the ordinary ones.
    const mode_t mode = oldFile ? old.st_mode & 0777 : 0666;
    const std::string hidden = writeHiddenFile(folder.get(), name, mode, oldFile, text);
    if (hidden.empty())
        return false;
    if (::renameat(folder.get(), hidden.c_str(), folder.get(), name.c_str()) != 0) {
        ::unlinkat(folder.get(), hidden.c_str(), 0);
        return false;
    }
    m_calls.sync(folder.get());  // the rename itself on disk; the game is saved either way
    return true;
}

std::string QtSavedGameFile::writeHiddenFile(int folder, const std::string &name, mode_t mode, bool keepMode,
                                             const std::string &text)
{
    // Held by this save while it is written, and synced whole.
    const auto fill = [&](Descriptor &file) {
        markInUse(file.get());
        if (keepMode)
            m_calls.chmod(file.get(), mode);  // a courtesy: a filesystem without modes refuses it, and saves
        return writeAll(file.get(), text) && m_calls.sync(file.get()) == 0;
    };

    // Unnamed until it is whole, where the filesystem can: a save cut short leaves nothing.
    Descriptor unnamed(m_calls.openUnnamed(folder, mode));
    if (unnamed.isOpen()) {
        if (!fill(unnamed))
            return {};
        const std::string hidden = nameUnnamed(folder, unnamed.get(), name);
        if (!hidden.empty()) {
            if (unnamed.close())
                return hidden;
            ::unlinkat(folder, hidden.c_str(), 0);
            return {};
        }
        unnamed.close();  // no /proc to name it through: a named one instead
    }
    auto [hidden, fd] = createHiddenFile(folder, name, mode);
    Descriptor named(fd);
    if (!named.isOpen())
        return {};
    const bool written = fill(named);
    if (!named.close() || !written) {
        ::unlinkat(folder, hidden.c_str(), 0);
        return {};
    }
    return hidden;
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
