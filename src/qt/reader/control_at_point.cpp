#include "qt/reader/control_at_point.h"

#include <QAccessibleWidget>
#include <QWidget>

#include "qt/reader/screen_pixel_extents.h"

namespace trabadillo {

namespace {

// A plain widget that holds controls (the board and what stands beside it), as Qt would have
// it but for the point it is asked about.
class ControlsContainer : public QAccessibleWidget {
public:
    explicit ControlsContainer(QWidget *widget) : QAccessibleWidget(widget) {}
    QAccessibleInterface *childAt(int x, int y) const override { return controlAt(widget(), QPoint(x, y)); }
};

QAccessibleInterface *controlsContainers(const QString &, QObject *object)
{
    // Only widgets of no class of their own: every other keeps the interface Qt or the game
    // gives it.
    if (!object->isWidgetType() || object->metaObject() != &QWidget::staticMetaObject)
        return nullptr;
    return new ControlsContainer(static_cast<QWidget *>(object));
}

}  // namespace

QAccessibleInterface *controlAt(const QWidget *container, QPoint qtPoint)
{
    const QPoint inside = container->mapFromGlobal(qtPoint);
    if (!container->isVisible() || !container->rect().contains(inside))
        return nullptr;
    QWidget *hit = container->childAt(inside);
    while (hit && hit->parentWidget() != container)
        hit = hit->parentWidget();
    return hit ? QAccessible::queryAccessibleInterface(hit) : nullptr;
}

void findControlsWhereTheyAreDrawn() { installAccessibleFactory(controlsContainers); }

}  // namespace trabadillo
