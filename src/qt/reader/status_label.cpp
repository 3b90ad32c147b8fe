#include "qt/reader/status_label.h"

#include <QAccessibleWidget>

#include "qt/reader/screen_pixel_extents.h"

namespace trabadillo {

namespace {

QAccessibleInterface *statusLabels(const QString &, QObject *object)
{
    auto *label = qobject_cast<StatusLabel *>(object);
    return label ? new QAccessibleWidget(label, QAccessible::StatusBar) : nullptr;
}

}  // namespace

StatusLabel::StatusLabel(QWidget *parent)
    : QLabel(parent)
{
    static const bool factoryInstalled = (installAccessibleFactory(statusLabels), true);
    Q_UNUSED(factoryInstalled);
}

}  // namespace trabadillo
