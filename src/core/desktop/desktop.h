// What the game asks of the desktop: modal message boxes, the shell, the about window,
// ending the program and the saved-game file. The real ones use Qt; tests answer and record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/texts/game_texts.h"

namespace trabadillo {

// Every box carries the title kApplicationTitle. Questions show the question icon with "Sí"
// (the default) and "No"; notices show the information icon with "Aceptar".
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual bool askYesNo(const std::string &question) = 0;  // true on "Sí"
    virtual void inform(const std::string &notice) = 0;
};

// The shell's "execute" call: opens a file or a link with the program associated with it.
struct ShellRequest {
    std::uintptr_t ownerWindow = 0;
    std::string verb;
    std::string file;
    std::string parameters;
    std::string directory;
    int showCommand = 0;
    bool operator==(const ShellRequest &) const = default;
};

inline constexpr int kShowNormal = 1;

class Shell {
public:
    virtual ~Shell() = default;
    virtual void execute(const ShellRequest &request) = 0;  // the result is never looked at
};

class AboutWindowHost {
public:
    virtual ~AboutWindowHost() = default;
    // Returns when the player has closed it; it shows the main window's caption as its title.
    virtual void showAboutModal(const std::string &mainWindowCaption) = 0;
};

class Program {
public:
    virtual ~Program() = default;
    // The directory holding the program file, its name byte for byte; empty when unknown.
    virtual std::string directory() const = 0;
    virtual std::uintptr_t mainWindowHandle() const = 0;
    virtual void end() = 0;  // ends the program at once, nothing asked or saved
};

// The one saved game, "Trabadillo.ini" in the current directory.
class SavedGameFile {
public:
    virtual ~SavedGameFile() = default;
    // Replaces the file whole, or leaves the old one as it was and returns false; a link or a
    // special file in its place is left alone too.
    virtual bool replace(const std::string &text) = 0;
    // At most `maxBytes` of it; nothing when it cannot be opened or read, or is not a regular
    // file.
    virtual std::optional<std::string> read(std::size_t maxBytes) = 0;
};

struct Desktop {
    MessageBoxes &messageBoxes;
    Shell &shell;
    AboutWindowHost &about;
    Program &program;
    SavedGameFile &savedGame;
};

}  // namespace trabadillo
