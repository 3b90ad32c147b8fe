// "Guardar", "Cargar" and "Reiniciar": the one saved game and the start layout.
#include "core/main_window/form1.h"
#include "core/saved_game/saved_game_format.h"

namespace trabadillo {

void Form1::MnuSave_Click()
{
    if (!MnuSave.Enabled || !m_desktop.messageBoxes.askYesNo(kSaveQuestion))
        return;
    // The file is replaced whole or not at all, so a failed save keeps the last good game.
    if (m_desktop.savedGame.replace(formatSavedGame(savedPosition())))
        say({.kind = News::Kind::Saved});
    else
        m_desktop.messageBoxes.inform(kSaveFailedNotice);
}

void Form1::MnuLoad_Click()
{
    if (!m_desktop.messageBoxes.askYesNo(kLoadQuestion))
        return;
    // The whole file is checked before anything changes: a damaged one leaves the game as is.
    const std::optional<std::string> text = m_desktop.savedGame.read(kSavedGameMaxBytes + 1);
    const std::optional<SavedPosition> position = text ? parseSavedGame(*text) : std::nullopt;
    if (!position) {
        m_desktop.messageBoxes.inform(kNoSavedGameNotice);
        return;
    }
    resumePlayAt(position->left, position->top, position->steps);
    say({.kind = News::Kind::Loaded, .number = Steps});
}

void Form1::MnuRestart_Click()
{
    if (!m_desktop.messageBoxes.askYesNo(kRestartQuestion))
        return;
    resumePlayAt(InitLeft, InitTop, 0);
    say({.kind = News::Kind::Restarted, .number = Steps});
}

SavedPosition Form1::savedPosition() const
{
    SavedPosition position;
    for (int i = 0; i < kPieceCount; ++i) {
        position.left[i] = static_cast<Int16>(Command1[i].Left);
        position.top[i] = static_cast<Int16>(Command1[i].Top);
    }
    position.steps = Steps;  // what the counter shows
    return position;
}

void Form1::resumePlayAt(const std::array<Int16, kPieceCount> &left, const std::array<Int16, kPieceCount> &top,
                         Int16 steps)
{
    putPiecesAt(left, top);
    RebuildBoard();
    Steps = steps;
    showSteps();
    ReturnToPlayMode();
    HScroll1.Enabled = false;  // the viewer ends, its scrollbar keeping its value
}

}  // namespace trabadillo
