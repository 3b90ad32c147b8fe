#include "saved_game/qt_saved_game_file.h"

#include <QFile>
#include <QSaveFile>

namespace trabadillo {

QtSavedGameFile::QtSavedGameFile(QString path)
    : m_path(std::move(path))
{
}

bool QtSavedGameFile::replace(const std::string &text)
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // On a full disk Qt can report a short write as success and commit a truncated file:
    // every byte is counted and the flush checked before the rename may happen.
    const qint64 size = qint64(text.size());
    if (file.write(text.data(), size) != size || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

std::optional<std::string> QtSavedGameFile::read(std::size_t maxBytes)
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))  // not Text: the CR of each line end matters
        return std::nullopt;
    const QByteArray bytes = file.read(qint64(maxBytes));
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes.toStdString();
}

}  // namespace trabadillo
