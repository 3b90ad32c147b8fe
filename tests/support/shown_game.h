// A game with its main window on the (offscreen) screen, for the tests of the Qt layer.
#pragma once

#include <functional>

#include <QDrag>
#include <QTest>

#include "qt/main_window/main_window_view.h"
#include "support/fake_desktop.h"
#include "support/window_parts.h"

namespace trabadillo::testing {

struct ShownGame : LoadedGame {
    // What the player's pointer does while a piece is dragged, given what the drag carries
    // (offscreen Qt would end a drag at once, without a drop).
    std::function<void(const QMimeData *)> whileDragging = [](const QMimeData *) {};
    MainWindowView view{form, [this](QDrag &drag) { whileDragging(drag.mimeData()); }};
    ShownGame()
    {
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    // A command of the menus, by its name.
    QAction *command(const char *name) const { return view.findChild<QAction *>(name); }
    // A left click at a point of the client area, delivered to whatever the window shows there.
    void clickAt(QPoint point)
    {
        QWidget *client = testing::clientArea(view);
        QTest::mouseClick(client->window(), Qt::LeftButton, {}, client->mapTo(client->window(), point));
    }
};

}  // namespace trabadillo::testing
