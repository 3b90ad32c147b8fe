// The controls of the main window with their design-time properties.
#pragma once

#include <array>
#include <string>

#include "core/texts/game_texts.h"
#include "core/board/geometry.h"
#include "core/board/piece_catalogue.h"
#include "core/controls/controls.h"
#include "core/controls/scroll_bar.h"
#include "core/controls/stacking_order.h"

namespace trabadillo {

inline constexpr int kClientWidth = 4245;
// The lowest controls end at 3600 + 375 = 3975 twips, 75 above the window's bottom edge.
inline constexpr int kClientHeight = 4050;

// The ten pieces on their start cells, in their colours, each captioned with its digit.
std::array<CommandButton, kPieceCount> pieceButtons();

struct MainWindowControls {
    std::string Caption = kMainWindowCaption;
    std::array<CommandButton, kPieceCount> Command1 = pieceButtons();
    CommandButton Command2{{1080, 3600, 975, 375}, kSolutionCaption};
    // Same rectangle as Fondo below: edit mode shows this button, which can take drops, and play
    // mode shows the shape instead.
    CommandButton FondoBot{{70, 70, 4080, 3270}, "", 0x00000000};
    ScrollBar HScroll1{{2160, 3600, 1935, 375}};
    // Both start visible, as Image defaults to, until Form_Load hides them; Form_KeyDown takes two
    // visible markers as a choice still open.
    std::array<Image, 2> Image1{Image{{0, 0, 795, 795}}, Image{{0, 0, 795, 795}}};
    Shape Fondo{{70, 70, 4080, 3270}};
    Label Label2{{240, 3360, 495, 255}, kStepsCaption};
    Label Label3{{120, 3600, 855, 375}, kCounterDesignCaption};
    StackingOrder ZOrder;

    MenuItem MnuJuego{kGameMenuCaption};
    MenuItem MnuSave{kSaveCaption};
    MenuItem MnuLoad{kLoadCaption};
    MenuItem MnuRestart{kRestartCaption};
    MenuItem MnuExit{kExitCaption};
    // The caption is the mode itself: isPlayMode() compares it with kPlayModeCaption, so any other
    // text here means edit mode.
    MenuItem MnuPrepara{kPlayModeCaption};
    MenuItem MnuHelpp{kHelpMenuCaption};
    MenuItem MnuAyuda{kInstructionsCaption};
    MenuItem MnuInfo{kAboutCaption};

    bool operator==(const MainWindowControls &) const = default;
};

}  // namespace trabadillo
