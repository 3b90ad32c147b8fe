#include "qt/saved_game/qt_saved_game_file.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include <QFile>
#include <QFileInfo>

namespace trabadillo {

namespace {

// A descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    // False when closing reported an error: a write that failed late.
    bool close()
    {
        const int fd = std::exchange(m_fd, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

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

// A new file of the game's own in `folder`, never one that stood there before nor through a
// link: its name, and the open descriptor.
std::pair<std::string, int> createTemporaryFile(int folder, const std::string &name)
{
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = "." + name + "." + std::to_string(::getpid()) + "." + std::to_string(++counter);
        const int fd = ::openat(folder, temporary.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0)
            return {temporary, fd};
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

QtSavedGameFile::QtSavedGameFile(QString path)
    : m_path(std::move(path))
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

    auto [temporary, fd] = createTemporaryFile(folder.get(), name);
    Descriptor file(fd);
    if (!file.isOpen())
        return false;
    // An old game keeps the permissions it had; a new one gets the ordinary ones.
    bool written = (!hadOld || !S_ISREG(old.st_mode) || ::fchmod(file.get(), old.st_mode & 07777) == 0)
        && writeAll(file.get(), text) && ::fsync(file.get()) == 0;
    written = file.close() && written;
    if (!written || ::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) != 0) {
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        return false;
    }
    ::fsync(folder.get());  // the rename itself on disk; the game is saved either way
    return true;
}

std::optional<std::string> QtSavedGameFile::read(std::size_t maxBytes)
{
    // Opening a FIFO for reading waits for a writer, and reading one waits for its data: the
    // file is opened without waiting and read only when it is a regular file (through a link
    // or not), which never blocks.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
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
    ::close(fd);
    return text;
}

}  // namespace trabadillo
