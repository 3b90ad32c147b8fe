/*
 * Runs a nested event loop until a timer ends it; user input that arrives meanwhile is held back,
 * not dropped.
 */
#include "qt/widgets/reader_pace.h"

#include <QAccessible>
#include <QEventLoop>
#include <QTimer>

namespace trabadillo {

void letTheReaderCatchUp()
{
    if (!QAccessible::isActive())
        return;
    QEventLoop pause;
    QTimer::singleShot(kReaderCatchUpMs, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace trabadillo
