// Desktop stand-ins for tests: message boxes answer from a script and remember what they
// showed, the shell and the about window record their calls.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/main_window/form1.h"
#include "core/main_window/reader_view.h"

namespace trabadillo::testing {

struct ShownBox {
    enum Kind { Question, Notice } kind;
    std::string text;
    bool operator==(const ShownBox &) const = default;
};

class ScriptedMessageBoxes : public MessageBoxes {
public:
    std::deque<bool> answers;  // the replies to the next questions, "Sí" is true
    std::vector<ShownBox> shown;
    std::function<void()> whileShown;  // runs while a box is up, to look at the game then

    bool askYesNo(const std::string &question) override
    {
        shown.push_back({ShownBox::Question, question});
        if (whileShown)
            whileShown();
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void inform(const std::string &notice) override
    {
        shown.push_back({ShownBox::Notice, notice});
        if (whileShown)
            whileShown();
    }
};

class RecordingShell : public Shell {
public:
    std::vector<ShellRequest> requests;
    void execute(const ShellRequest &request) override { requests.push_back(request); }
};

class RecordingAboutWindow : public AboutWindowHost {
public:
    std::vector<std::string> captions;  // the main window's caption, at each showing
    std::function<void()> whileShown;   // runs while it is up, to look at the game then
    void showAboutModal(const std::string &mainWindowCaption) override
    {
        captions.push_back(mainWindowCaption);
        if (whileShown)
            whileShown();
    }
};

class RecordingProgram : public Program {
public:
    int ended = 0;
    std::string directory() const override { return "/opt/trabadillo"; }
    std::uintptr_t mainWindowHandle() const override { return 0x2a; }
    void end() override { ++ended; }
};

// The saved game in memory: nothing until the first save; a failing disk when told to.
class MemorySavedGameFile : public SavedGameFile {
public:
    std::optional<std::string> contents;
    bool failWrites = false;
    std::size_t lastReadLimit = 0;

    bool replace(const std::string &text) override
    {
        if (failWrites)
            return false;
        contents = text;
        return true;
    }
    std::optional<std::string> read(std::size_t maxBytes) override
    {
        lastReadLimit = maxBytes;
        if (!contents)
            return std::nullopt;
        return contents->substr(0, maxBytes);
    }
};

// A main window before its load handler, with every part of the desktop faked.
struct Game {
    ScriptedMessageBoxes messageBoxes;
    RecordingShell shell;
    RecordingAboutWindow about;
    RecordingProgram program;
    MemorySavedGameFile savedGame;
    Form1 form{{messageBoxes, shell, about, program, savedGame}};

    // What the window would do after the handlers run so far, as it takes it: the news comes as
    // its sentence, made now.
    struct TakenEffects {
        bool focusToCommand2 = false;
        std::optional<std::string> sentence;
    };
    TakenEffects takeEffects()
    {
        const WindowEffects effects = form.takeWindowEffects();
        return {effects.focusToCommand2,
                effects.news ? std::optional(spokenSentence(form, *effects.news)) : std::nullopt};
    }

    // Where each piece stands, as (Left, Top) pairs.
    std::vector<std::pair<int, int>> positions() const
    {
        std::vector<std::pair<int, int>> result;
        for (const CommandButton &piece : form.Command1)
            result.emplace_back(piece.Left, piece.Top);
        return result;
    }
};

// The same after its load handler has run.
struct LoadedGame : Game {
    LoadedGame() { form.Form_Load(); }
};

}  // namespace trabadillo::testing
