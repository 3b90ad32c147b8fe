#include "qt/saved_game/qt_saved_game_file.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>

namespace trabadillo {

namespace {

// What stands at `path` itself, a link not followed: a regular file, nothing at all, or
// something else (a link, a directory, a FIFO, a device, a socket).
enum class PathHolds { Nothing, RegularFile, SomethingElse };

PathHolds whatPathHolds(const QByteArray &path)
{
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0)
        return errno == ENOENT ? PathHolds::Nothing : PathHolds::SomethingElse;
    return S_ISREG(status.st_mode) ? PathHolds::RegularFile : PathHolds::SomethingElse;
}

}  // namespace

void keepRunningWhenFilesGrowTooLarge()
{
    // Under a file-size limit a write past it raises SIGXFSZ, which ends the process and the
    // game with it; ignored, the write fails with EFBIG and the save reports its failure.
    std::signal(SIGXFSZ, SIG_IGN);
}

QtSavedGameFile::QtSavedGameFile(QString path)
    : m_path(std::move(path))
{
}

bool QtSavedGameFile::replace(const std::string &text)
{
    // QSaveFile writes through a link to wherever it points, and swaps a device or FIFO for a
    // plain file: only a missing file or a regular one is ever replaced.
    if (whatPathHolds(QFile::encodeName(m_path)) == PathHolds::SomethingElse)
        return false;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // On a full disk Qt can report a short write as success and commit a truncated file:
    // every byte is counted and the flush checked before the rename may happen.
    const qint64 size = qint64(text.size());
    if (file.write(text.data(), size) != size || !file.flush() || file.error() != QFileDevice::NoError)
        return false;  // never committed: the temporary file goes with `file`
    return file.commit();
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
