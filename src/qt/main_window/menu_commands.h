// The menu bar as the design lists it: "Juego" (save, load, restart, exit), "Editar" on the bar
// itself, and "Ayuda" (instructions, about). Each action is named as its entry is in the
// design ("MnuSave", ...), which an accessibility tool shows and findChild() finds.
#pragma once

#include <functional>
#include <vector>

#include "core/main_window/form1.h"

class QAction;
class QMenuBar;

namespace trabadillo {

// An action on the bar, beside the entry of the game whose caption and enabled state it draws.
struct MenuAction {
    QAction *action;
    const MenuItem *entry;
};

// Runs a command's handler for `entry`, as the window runs every handler.
using RunCommand = std::function<void(const std::function<void()> &handler, const MenuItem &entry)>;

// Puts the menus and their actions on `bar`, in the design's order; triggering a command runs
// its handler of `form` through `run`.
std::vector<MenuAction> buildMenus(QMenuBar *bar, Form1 &form, const RunCommand &run);

}  // namespace trabadillo
