// The saved-game file on disk, replaced atomically: the new text is written beside it and
// takes its place in one rename.
#pragma once

#include <QString>

#include "core/desktop/desktop.h"

namespace trabadillo {

// Called once at start-up: a file-size limit then fails a save instead of ending the game.
void keepRunningWhenFilesGrowTooLarge();

class QtSavedGameFile : public SavedGameFile {
public:
    explicit QtSavedGameFile(QString path = QStringLiteral("Trabadillo.ini"));

    bool replace(const std::string &text) override;
    std::optional<std::string> read(std::size_t maxBytes) override;

private:
    QString m_path;
};

}  // namespace trabadillo
