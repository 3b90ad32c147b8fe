// The saved-game file on disk, replaced atomically: the new text is written beside it and
// takes its place in one rename.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>

#include <QString>

#include "core/desktop/desktop.h"
#include "qt/desktop/descriptor.h"

namespace trabadillo {

// Called once at start-up: a file-size limit then fails a save instead of ending the game.
void keepRunningWhenFilesGrowTooLarge();

// The calls of a save that a filesystem may refuse or lack; tests put in their own to be
// such a filesystem, to watch the save, or to act while it waits to take the name.
struct SaveCalls {
    std::function<int(int folder, mode_t mode)> openUnnamed;  // a file with no name yet, or -1
    std::function<int(int fd, mode_t mode)> chmod;
    std::function<int(int fd, const std::string &list)> setAccessList;
    std::function<int(int fd)> removeAccessList;
    std::function<int(int fd)> sync;
    std::function<int(int folder, const char *from, const char *to)> rename;
};
SaveCalls systemSaveCalls();

class QtSavedGameFile : public SavedGameFile {
public:
    explicit QtSavedGameFile(QString path = QStringLiteral("Trabadillo.ini"), SaveCalls calls = systemSaveCalls());

    bool replace(const std::string &text) override;
    std::optional<std::string> read(std::size_t maxBytes) override;

private:
    // A complete file of the game's own beside the old one, under a hidden name, and the
    // descriptor that holds its lock until it has taken the saved game's name.
    struct HiddenFile {
        std::string name;
        Descriptor held = Descriptor();
    };
    // What the new file takes from the old: its permissions, and its access list if it has one.
    struct OldAccess {
        mode_t mode = 0666;
        bool keep = false;
        std::optional<std::string> list;
    };
    // The new game in such a file; no name when it could not be written.
    HiddenFile writeHiddenFile(int folder, const std::string &name, const OldAccess &access, const std::string &text);

    QString m_path;
    SaveCalls m_calls;
    bool m_cleaned = false;  // what earlier runs left behind is looked for once a run
};

}  // namespace trabadillo
