// A random player for long walks through the game: it does what a player can do (click what
// is enabled and visible, drag, answer questions at random) and the walks check the game's
// promises after every action.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "core/main_window/form1.h"
#include "core/saved_game/saved_game_format.h"
#include "support/fake_desktop.h"

namespace trabadillo::testing {

// Answers every question at random.
class CoinFlipMessageBoxes : public MessageBoxes {
public:
    explicit CoinFlipMessageBoxes(std::mt19937 &random) : m_random(random) {}
    bool askYesNo(const std::string &) override { return m_random() % 2 == 0; }
    void inform(const std::string &) override {}

private:
    std::mt19937 &m_random;
};

// A disk that refuses a save now and then.
class FlakySavedGameFile : public MemorySavedGameFile {
public:
    explicit FlakySavedGameFile(std::mt19937 &random) : m_random(random) {}
    bool replace(const std::string &text) override
    {
        failWrites = m_random() % 4 == 0;
        return MemorySavedGameFile::replace(text);
    }

private:
    std::mt19937 &m_random;
};

// A game whose questions are answered and whose saves fail at random, from one seed.
struct RandomGame {
    explicit RandomGame(unsigned seed) : random(seed) { form.Form_Load(); }
    int below(int n) { return int(random() % unsigned(n)); }

    std::mt19937 random;
    CoinFlipMessageBoxes messageBoxes{random};
    RecordingShell shell;
    RecordingAboutWindow about;
    RecordingProgram program;
    FlakySavedGameFile savedGame{random};
    Form1 form{{messageBoxes, shell, about, program, savedGame}};
};

// Where the pieces stand after each step of the built-in solution, from a replay of its own.
std::vector<std::vector<std::pair<int, int>>> solutionPositions();

// Checks what must hold after any action; returns what broke, or nothing.
std::string brokenPromise(const Form1 &form, const std::vector<std::vector<std::pair<int, int>>> &solution);

}  // namespace trabadillo::testing
