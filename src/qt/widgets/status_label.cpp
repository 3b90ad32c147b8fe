/*
 * The first label built installs a factory that gives labels of this class the status bar role.
 */
#include "qt/widgets/status_label.h"

#include <QAccessibleWidget>

namespace trabadillo {

namespace {

QAccessibleInterface *statusLabels(const QString &, QObject *object)
{
    auto *label = qobject_cast<StatusLabel *>(object);
    // Null lets Qt go on to its other factories.
    return label ? new QAccessibleWidget(label, QAccessible::StatusBar) : nullptr;
}

}  // namespace

StatusLabel::StatusLabel(QWidget *parent)
    : QLabel(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(statusLabels), true);
    Q_UNUSED(factoryInstalled);
}

}  // namespace trabadillo
