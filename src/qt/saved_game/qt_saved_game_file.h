// The saved-game file on disk, replaced atomically: the new text is written beside it and
// takes its place in one rename.
#pragma once

#include <functional>
#include <string>

#include <sys/types.h>

#include <QString>

#include "core/desktop/desktop.h"

namespace trabadillo {

// Called once at start-up: a file-size limit then fails a save instead of ending the game.
void keepRunningWhenFilesGrowTooLarge();

// The calls of a save that a filesystem may refuse or lack; tests put in their own to be
// such a filesystem, or to watch the save.
struct SaveCalls {
    std::function<int(int folder, mode_t mode)> openUnnamed;  // a file with no name yet, or -1
    std::function<int(int fd, mode_t mode)> chmod;
    std::function<int(int fd)> sync;
};
SaveCalls systemSaveCalls();

class QtSavedGameFile : public SavedGameFile {
public:
    explicit QtSavedGameFile(QString path = QStringLiteral("Trabadillo.ini"), SaveCalls calls = systemSaveCalls());

    bool replace(const std::string &text) override;
    std::optional<std::string> read(std::size_t maxBytes) override;

private:
    // The new game in a complete, closed file of the game's own beside the old one, under a
    // hidden name: that name, or nothing when it could not be written.
    std::string writeHiddenFile(int folder, const std::string &name, mode_t mode, bool keepMode,
                                const std::string &text);

    QString m_path;
    SaveCalls m_calls;
};

}  // namespace trabadillo
