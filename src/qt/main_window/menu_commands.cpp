#include "qt/main_window/menu_commands.h"

#include <algorithm>

#include <QMenu>
#include <QMenuBar>

namespace trabadillo {

namespace {

// Each entry with its name, the menu it sits in (none: on the bar itself) and the handler a
// command runs (none: a menu).
struct MenuEntry {
    const char *name;
    MenuItem MainWindowControls::*item;
    MenuItem MainWindowControls::*menu;
    void (*click)(Form1 &form);
};

constexpr MenuEntry kMenuEntries[] = {
    {"MnuJuego", &MainWindowControls::MnuJuego, nullptr, nullptr},
    {"MnuSave", &MainWindowControls::MnuSave, &MainWindowControls::MnuJuego,
     [](Form1 &form) { form.MnuSave_Click(); }},
    {"MnuLoad", &MainWindowControls::MnuLoad, &MainWindowControls::MnuJuego,
     [](Form1 &form) { form.MnuLoad_Click(); }},
    {"MnuRestart", &MainWindowControls::MnuRestart, &MainWindowControls::MnuJuego,
     [](Form1 &form) { form.MnuRestart_Click(); }},
    {"MnuExit", &MainWindowControls::MnuExit, &MainWindowControls::MnuJuego,
     [](Form1 &form) { form.MnuExit_Click(); }},
    {"MnuPrepara", &MainWindowControls::MnuPrepara, nullptr,
     [](Form1 &form) { form.MnuPrepara_Click(); }},
    {"MnuHelpp", &MainWindowControls::MnuHelpp, nullptr, nullptr},
    {"MnuAyuda", &MainWindowControls::MnuAyuda, &MainWindowControls::MnuHelpp,
     [](Form1 &form) { form.MnuAyuda_Click(); }},
    {"MnuInfo", &MainWindowControls::MnuInfo, &MainWindowControls::MnuHelpp,
     [](Form1 &form) { form.MnuInfo_Click(); }},
};

}  // namespace

std::vector<MenuAction> buildMenus(QMenuBar *bar, Form1 &form, const RunCommand &run)
{
    std::vector<std::pair<MenuItem MainWindowControls::*, QMenu *>> menus;
    auto menuOf = [&menus](MenuItem MainWindowControls::*item) {
        return std::find_if(menus.begin(), menus.end(), [item](const auto &menu) { return menu.first == item; })->second;
    };
    std::vector<MenuAction> actions;
    for (const MenuEntry &entry : kMenuEntries) {
        QAction *action = nullptr;
        if (!entry.click) {
            QMenu *menu = bar->addMenu(QString());
            menu->setFont(bar->font());  // a popup is a window of its own: it inherits no font
            menus.emplace_back(entry.item, menu);
            action = menu->menuAction();
        } else {
            action = entry.menu ? menuOf(entry.menu)->addAction(QString()) : bar->addAction(QString());
            QObject::connect(action, &QAction::triggered, bar, [&form, run, click = entry.click, item = &(form.*entry.item)] {
                run([&form, click] { click(form); }, *item);
            });
        }
        action->setObjectName(entry.name);
        actions.push_back({action, &(form.*entry.item)});
    }
    return actions;
}

}  // namespace trabadillo
