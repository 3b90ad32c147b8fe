// The controls of the main window with their design-time properties.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/board/piece_catalogue.h"
#include "core/main_window/controls.h"
#include "core/main_window/scroll_bar.h"
#include "core/main_window/stacking_order.h"

namespace trabadillo {

inline constexpr int kClientWidth = 4245;
inline constexpr int kClientHeight = 4050;

inline const std::string kPlayModeCaption = "Editar";
inline const std::string kEditModeCaption = "Editando";

struct MainWindowControls {
    explicit MainWindowControls(std::function<void()> scrollChangeHandler);

    std::string Caption = "Trabadillo 1.0";
    std::array<CommandButton, kPieceCount> Command1;
    CommandButton Command2;
    CommandButton FondoBot;
    ScrollBar HScroll1;
    std::array<Image, 2> Image1;
    Shape Fondo;
    Label Label2;
    Label Label3;
    StackingOrder ZOrder;

    MenuItem MnuJuego{"Juego"};
    MenuItem MnuSave{"Guardar"};
    MenuItem MnuLoad{"Cargar"};
    MenuItem MnuRestart{"Reiniciar"};
    MenuItem MnuExit{"Salir"};
    MenuItem MnuPrepara{kPlayModeCaption};
    MenuItem MnuHelpp{"Ayuda"};
    MenuItem MnuAyuda{"Instrucciones"};
    MenuItem MnuInfo{"Acerca de..."};
};

}  // namespace trabadillo
