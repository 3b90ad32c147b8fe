#include "qt/widgets/focus_back_from_menus.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

namespace trabadillo {

namespace {

bool g_menuClosing = false;
QPointer<QObject> g_heldFocus;
QAccessible::UpdateHandler g_before = nullptr;

void handleUpdate(QAccessibleEvent *event);

// To whatever told the reader before: Qt's own bridge, which is reached through the update call
// once this handler is out of the way.
void tell(QAccessibleEvent *event)
{
    if (g_before) {
        g_before(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(handleUpdate);
}

void handleUpdate(QAccessibleEvent *event)
{
    const bool toAMenu = qobject_cast<QMenu *>(event->object()) || qobject_cast<QMenuBar *>(event->object());
    if (g_menuClosing && event->type() == QAccessible::Focus && !toAMenu) {
        g_heldFocus = event->object();
        return;
    }
    tell(event);
}

void tellTheFocusHeld()
{
    g_menuClosing = false;
    if (QObject *focus = g_heldFocus.data()) {
        g_heldFocus = nullptr;
        QAccessibleEvent back(focus, QAccessible::Focus);
        tell(&back);
    }
}

}  // namespace

void holdTheFocusBackFromMenus(QMenuBar *bar)
{
    static const bool installed = (g_before = QAccessible::installUpdateHandler(handleUpdate), true);
    Q_UNUSED(installed);
    for (QMenu *menu : bar->findChildren<QMenu *>())
        QObject::connect(menu, &QMenu::aboutToHide, bar, [bar] {
            g_menuClosing = true;
            QTimer::singleShot(0, bar, tellTheFocusHeld);
        });
}

void forgetTheFocusBack() { g_heldFocus = nullptr; }

}  // namespace trabadillo
