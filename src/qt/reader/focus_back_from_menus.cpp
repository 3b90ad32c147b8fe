#include "qt/reader/focus_back_from_menus.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include "qt/reader/reader_pace.h"

namespace trabadillo {

namespace {

bool g_menuClosing = false;
QPointer<QObject> g_heldFocus;

bool keptBack(QAccessibleEvent *event)
{
    const bool toAMenu = qobject_cast<QMenu *>(event->object()) || qobject_cast<QMenuBar *>(event->object());
    if (g_menuClosing && event->type() == QAccessible::Focus && !toAMenu) {
        g_heldFocus = event->object();
        return true;
    }
    return false;
}

void tellTheFocusHeld()
{
    g_menuClosing = false;
    if (QObject *focus = g_heldFocus.data()) {
        g_heldFocus = nullptr;
        QAccessibleEvent back(focus, QAccessible::Focus);
        tellTheReader(&back);
    }
}

}  // namespace

void holdTheFocusBackFromMenus(QMenuBar *bar)
{
    letTheReaderBeToldThrough(keptBack);
    for (QMenu *menu : bar->findChildren<QMenu *>())
        QObject::connect(menu, &QMenu::aboutToHide, bar, [bar] {
            g_menuClosing = true;
            QTimer::singleShot(0, bar, tellTheFocusHeld);
        });
}

void forgetTheFocusBack() { g_heldFocus = nullptr; }

}  // namespace trabadillo
