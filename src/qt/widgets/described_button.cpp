#include "qt/widgets/described_button.h"

#include <QAccessibleWidget>
#include <QPushButton>

#include "qt/widgets/accessibility_calls.h"

namespace trabadillo {

namespace {

// Holds the button's description, as a child of the button, so that it goes with it.
class DescriptionSource : public QObject {
public:
    DescriptionSource(QPushButton *button, std::function<QString()> description)
        : QObject(button)
        , describe(std::move(description))
    {
    }
    const std::function<QString()> describe;
};

class DescribedButton : public QAccessibleWidget {
public:
    DescribedButton(QPushButton *button, const DescriptionSource *source)
        : QAccessibleWidget(button, QAccessible::Button)
        , m_source(source)
    {
    }
    QPushButton *button() const { return static_cast<QPushButton *>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return m_source->describe();
        const QString own = QAccessibleWidget::text(t);
        return t == QAccessible::Name && own.isEmpty() ? button()->text() : own;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        return state;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString &action) override
    {
        if (action != pressAction())
            QAccessibleWidget::doAction(action);
        else
            actOnceReplied(button(), [button = button()] {
                if (button->isEnabled() && button->isVisible())
                    button->click();
            });
    }

private:
    const DescriptionSource *m_source;
};

QAccessibleInterface *describedButtons(const QString &, QObject *object)
{
    auto *button = qobject_cast<QPushButton *>(object);
    if (!button)
        return nullptr;
    // The first source found wins: describing the same button a second time does not replace its
    // callback.
    for (const QObject *child : button->children())
        if (const auto *source = dynamic_cast<const DescriptionSource *>(child))
            return new DescribedButton(button, source);
    return nullptr;
}

}  // namespace

void describeWhenAsked(QPushButton *button, std::function<QString()> description)
{
    // The comma gives the void call a value, so that a static's initializer can run it just once.
    static const bool factoryInstalled = (QAccessible::installFactory(describedButtons), true);
    Q_UNUSED(factoryInstalled);
    new DescriptionSource(button, std::move(description));
}

}  // namespace trabadillo
