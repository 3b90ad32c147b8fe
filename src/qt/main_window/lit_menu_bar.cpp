#include "qt/main_window/lit_menu_bar.h"

#include <algorithm>
#include <iterator>

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>

namespace trabadillo {

namespace {

// The keys a lit menu bar moves between its entries and chooses one with.
constexpr Qt::Key kMenuBarKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,
                                    Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape};

}  // namespace

LitMenuBar::LitMenuBar(QMenuBar *bar)
    : QObject(bar)
    , m_bar(bar)
{
    bar->installEventFilter(this);
    connect(bar, &QMenuBar::hovered, this, [this] { QTimer::singleShot(0, this, [this] { tellTheReader(); }); });
}

bool LitMenuBar::takes(QKeyEvent *key)
{
    // Shift or Ctrl pressed on its own comes before the arrow it goes with.
    if (!isLitByKeys() || key->key() == Qt::Key_Shift || key->key() == Qt::Key_Control)
        return false;
    // Ctrl or Shift with an arrow too, as a bar lit with Alt keeps them: they must not reach
    // the piece that had the focus.
    const bool barKey = !(key->modifiers() & (Qt::AltModifier | Qt::MetaModifier))
        && std::find(std::begin(kMenuBarKeys), std::end(kMenuBarKeys), key->key()) != std::end(kMenuBarKeys);
    m_ledByKeys = barKey;
    if (barKey)
        QCoreApplication::sendEvent(m_bar, key);
    else
        m_bar->setActiveAction(nullptr);
    if (!m_bar->activeAction() && QApplication::focusWidget()) {
        QAccessibleEvent focus(QApplication::focusWidget(), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    return barKey;
}

bool LitMenuBar::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::Enter:
        m_ledByKeys = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool LitMenuBar::isLitByKeys() const
{
    const QAction *lit = m_bar->activeAction();
    return lit && (m_ledByKeys || m_bar->actionAt(m_bar->mapFromGlobal(QCursor::pos())) != lit);
}

void LitMenuBar::tellTheReader()
{
    if (QApplication::activePopupWidget() || !isLitByKeys())
        return;
    QAccessibleEvent lit(m_bar, QAccessible::Focus);
    lit.setChild(int(m_bar->actions().indexOf(m_bar->activeAction())));
    QAccessible::updateAccessibility(&lit);
}

}  // namespace trabadillo
