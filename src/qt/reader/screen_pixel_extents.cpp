#include "qt/reader/screen_pixel_extents.h"

#include <algorithm>
#include <cmath>

#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

#include "qt/reader/control_at_point.h"

namespace trabadillo {

namespace {

bool g_inScreenPixels = false;

// Qt keeps each screen's top-left corner where the screen has it and scales what lies beyond.
QScreen *screenHolding(QPoint qtPoint)
{
    QScreen *screen = QGuiApplication::screenAt(qtPoint);
    return screen ? screen : QGuiApplication::primaryScreen();
}

QRect inScreenPixels(const QRect &qtRect)
{
    if (qtRect.isEmpty())
        return qtRect;  // not on the screen: nothing to tell
    QScreen *screen = screenHolding(qtRect.center());
    if (!screen)
        return qtRect;
    const qreal scale = screen->devicePixelRatio();
    const QPoint corner = screen->geometry().topLeft();
    const auto scaled = [scale](int length) { return static_cast<int>(std::lround(length * scale)); };
    const QPoint topLeft = qtRect.topLeft() - corner;
    return {corner + QPoint(scaled(topLeft.x()), scaled(topLeft.y())),
            QSize(scaled(qtRect.width()), scaled(qtRect.height()))};
}

QPoint inQtPixels(QPoint screenPoint)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        const qreal scale = screen->devicePixelRatio();
        const QRect qtArea = screen->geometry();
        const QRect screenArea(qtArea.topLeft(), (QSizeF(qtArea.size()) * scale).toSize());
        if (screenArea.contains(screenPoint)) {
            const QPoint beyond = screenPoint - qtArea.topLeft();
            return qtArea.topLeft()
                   + QPoint(static_cast<int>(std::floor(beyond.x() / scale)),
                            static_cast<int>(std::floor(beyond.y() / scale)));
        }
    }
    return screenPoint;
}

// Everything as Qt's own interface has it, but places and sizes in the screen's pixels. The
// interface it sees through belongs to Qt's cache, which deletes it with its object, as it
// deletes this one: neither deletes the other. As the application ends, the cache deletes
// what is left in any order, asking each for its object first: this one knows its own.
class InScreenPixels : public QAccessibleInterface {
public:
    explicit InScreenPixels(QAccessibleInterface *qts) : m_qts(qts), m_object(qts->object())
    {
        seenThrough().insert(qts, this);
    }
    ~InScreenPixels() override { seenThrough().remove(m_qts); }
    InScreenPixels(const InScreenPixels &) = delete;
    InScreenPixels &operator=(const InScreenPixels &) = delete;

    // The one that answers for `qts` in the screen's pixels. Made here, it joins Qt's cache:
    // menu items and other parts Qt makes without asking the factories come this way.
    static QAccessibleInterface *over(QAccessibleInterface *qts)
    {
        if (!qts || dynamic_cast<InScreenPixels *>(qts) || qts->role() == QAccessible::Application)
            return qts;  // the application has no place
        if (auto found = seenThrough().constFind(qts); found != seenThrough().constEnd())
            return found.value();
        auto *ours = new InScreenPixels(qts);
        QAccessible::registerAccessibleInterface(ours);
        return ours;
    }

    static const QAccessibleInterface *qtsOf(const QAccessibleInterface *interface)
    {
        const auto *ours = dynamic_cast<const InScreenPixels *>(interface);
        return ours ? ours->m_qts : interface;
    }

    bool isValid() const override { return m_qts->isValid(); }
    QObject *object() const override { return m_object; }
    QWindow *window() const override { return m_qts->window(); }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto related = m_qts->relations(match);
        for (auto &pair : related)
            pair.first = over(pair.first);
        return related;
    }
    QAccessibleInterface *focusChild() const override { return over(m_qts->focusChild()); }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Qt's own would hold the point against its children's places, which come through here
        // in the screen's pixels. A widget's children are found where they are drawn; a menu's
        // entries, which are no widgets, by their places in Qt's pixels.
        const QPoint qtPoint = inQtPixels(QPoint(x, y));
        auto *widget = qobject_cast<QWidget *>(m_object.data());
        if (widget && !qobject_cast<QMenu *>(widget) && !qobject_cast<QMenuBar *>(widget))
            return over(controlAt(widget, qtPoint));
        for (int i = 0; i < m_qts->childCount(); ++i) {
            QAccessibleInterface *child = m_qts->child(i);
            if (child && qtsOf(child)->rect().contains(qtPoint))
                return over(child);
        }
        return nullptr;
    }
    QAccessibleInterface *parent() const override { return over(m_qts->parent()); }
    QAccessibleInterface *child(int index) const override { return over(m_qts->child(index)); }
    int childCount() const override { return m_qts->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_qts->indexOfChild(qtsOf(child)); }
    QString text(QAccessible::Text t) const override { return m_qts->text(t); }
    void setText(QAccessible::Text t, const QString &text) override { m_qts->setText(t, text); }
    QRect rect() const override { return inScreenPixels(m_qts->rect()); }
    QAccessible::Role role() const override { return m_qts->role(); }
    QAccessible::State state() const override { return m_qts->state(); }
    QColor foregroundColor() const override { return m_qts->foregroundColor(); }
    QColor backgroundColor() const override { return m_qts->backgroundColor(); }
    void virtual_hook(int id, void *data) override { m_qts->virtual_hook(id, data); }
    void *interface_cast(QAccessible::InterfaceType type) override { return m_qts->interface_cast(type); }

private:
    static QHash<const QAccessibleInterface *, InScreenPixels *> &seenThrough()
    {
        static QHash<const QAccessibleInterface *, InScreenPixels *> interfaces;
        return interfaces;
    }
    QAccessibleInterface *m_qts;
    QPointer<QObject> m_object;
};

// Asked before every other factory: has Qt make its interface for the widget (this factory
// standing aside meanwhile), and answers with that interface seen in the screen's pixels.
// The application, which has no place, keeps Qt's own.
QAccessibleInterface *screenPixelInterfaces(const QString &, QObject *object)
{
    static QObject *standingAsideFor = nullptr;
    if (object == standingAsideFor || !object->isWidgetType())
        return nullptr;
    QObject *const outer = standingAsideFor;
    standingAsideFor = object;
    QAccessibleInterface *qts = QAccessible::queryAccessibleInterface(object);
    standingAsideFor = outer;
    // Qt's cache takes the one returned from here as it takes every factory's.
    return qts && !dynamic_cast<InScreenPixels *>(qts) ? new InScreenPixels(qts) : nullptr;
}

}  // namespace

void reportExtentsInScreenPixels()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;  // a Wayland client knows no place on the screen; the compositor places it
    const auto screens = QGuiApplication::screens();
    g_inScreenPixels = std::any_of(screens.begin(), screens.end(),
                                   [](const QScreen *screen) { return screen->devicePixelRatio() != 1.0; });
    if (g_inScreenPixels)
        QAccessible::installFactory(screenPixelInterfaces);
}

void installAccessibleFactory(QAccessible::InterfaceFactory factory)
{
    QAccessible::installFactory(factory);
    if (g_inScreenPixels) {
        // The factory installed last is asked first.
        QAccessible::removeFactory(screenPixelInterfaces);
        QAccessible::installFactory(screenPixelInterfaces);
    }
}

}  // namespace trabadillo
