#include "qt/reader/accessibility_calls.h"

#include <QEvent>
#include <QObject>
#include <QMetaObject>


namespace trabadillo {

namespace {

bool g_answeringTheBus = false;

}  // namespace

AnsweringTheBus::AnsweringTheBus(const QObject *receiver, const QEvent *event)
    : m_wasAnswering(g_answeringTheBus)
{
    // Qt's bridge to the accessibility bus is a virtual D-Bus object; each call reaches it as
    // a call event in this thread, and its reply is sent when the event has been handled.
    if (event->type() == QEvent::MetaCall && receiver->inherits("QDBusVirtualObject"))
        g_answeringTheBus = true;
}

AnsweringTheBus::~AnsweringTheBus() { g_answeringTheBus = m_wasAnswering; }

void actOnceReplied(QObject *context, const std::function<void()> &act)
{
    if (g_answeringTheBus)
        QMetaObject::invokeMethod(context, act, Qt::QueuedConnection);
    else
        act();
}

}  // namespace trabadillo
