// A widget as a screen reader finds it, through Qt's accessibility interfaces.
#pragma once

#include <QAccessible>

namespace trabadillo::testing {

inline QAccessibleInterface *reader(QObject *object) { return QAccessible::queryAccessibleInterface(object); }

}  // namespace trabadillo::testing
