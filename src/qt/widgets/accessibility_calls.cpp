#include "qt/widgets/accessibility_calls.h"

#include <QEvent>
#include <QMetaObject>
#include <QScopedValueRollback>

#include "qt/widgets/control_at_point.h"
#include "qt/widgets/screen_pixel_extents.h"

namespace trabadillo {

namespace {

bool g_answeringTheBus = false;

}  // namespace

GameApplication::GameApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    reportExtentsInScreenPixels();
    findControlsWhereTheyAreDrawn();
}

bool GameApplication::notify(QObject *receiver, QEvent *event)
{
    // Qt's bridge to the accessibility bus is a virtual D-Bus object; each call reaches it as
    // a call event in this thread, and its reply is sent when the event has been handled.
    if (event->type() == QEvent::MetaCall && receiver->inherits("QDBusVirtualObject")) {
        const QScopedValueRollback answering(g_answeringTheBus, true);
        return QApplication::notify(receiver, event);
    }
    return QApplication::notify(receiver, event);
}

void actOnceReplied(QObject *context, const std::function<void()> &act)
{
    if (g_answeringTheBus)
        QMetaObject::invokeMethod(context, act, Qt::QueuedConnection);
    else
        act();
}

}  // namespace trabadillo
