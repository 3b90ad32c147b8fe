#include "qt/reader/described_button.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPushButton>

#include "qt/reader/accessibility_calls.h"
#include "qt/reader/screen_pixel_extents.h"

namespace trabadillo {

namespace {

// Holds the button's description, as a child of the button, so that it goes with it.
class DescriptionHolder : public QObject {
public:
    explicit DescriptionHolder(QPushButton *button) : QObject(button) {}
    QString description;
    int place = 0;
    int places = 0;
    NamedActions actions;
};

DescriptionHolder *holderOf(const QPushButton *button)
{
    for (QObject *child : button->children())
        if (auto *holder = dynamic_cast<DescriptionHolder *>(child))
            return holder;
    return nullptr;
}

// The label that names its buddy, the button; never drawn.
class Caption : public QLabel {
public:
    explicit Caption(QPushButton *button) : QLabel(button->parentWidget())
    {
        setObjectName(button->objectName() + " caption");
        setTextFormat(Qt::PlainText);
        setBuddy(button);
        hide();
    }
};

// The caption beside `button` in its parent, if it has one yet.
QLabel *captionOf(const QPushButton *button)
{
    if (!button->parentWidget())
        return nullptr;
    for (QObject *sibling : button->parentWidget()->children())
        if (auto *caption = dynamic_cast<Caption *>(sibling); caption && caption->buddy() == button)
            return caption;
    return nullptr;
}

class DescribedButton : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    DescribedButton(QPushButton *button, const DescriptionHolder *holder)
        : QAccessibleWidget(button, QAccessible::Button)
        , m_holder(holder)
    {
    }
    QPushButton *button() const { return static_cast<QPushButton *>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return QString();
        QString own = QAccessibleWidget::text(t);
        if (t != QAccessible::Name)
            return own;
        if (own.isEmpty())
            own = button()->text();
        if (TRABADILLO_CAPTIONED_BUTTONS || m_holder->description.isEmpty())
            return own;
        return own + ", " + m_holder->description;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface && m_holder->places > 0)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return m_holder->place; }
    void setCurrentValue(const QVariant &) override {}  // a piece moves by the game's rules only
    QVariant maximumValue() const override { return m_holder->places; }
    QVariant minimumValue() const override { return 1; }
    QVariant minimumStepSize() const override { return 1; }
    QStringList actionNames() const override
    {
        QStringList names{pressAction()};
        for (const auto &[name, act] : m_holder->actions)
            names << name;
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction()) {
            actOnceReplied(button(), [button = button()] {
                if (button->isEnabled() && button->isVisible())
                    button->click();
            });
            return;
        }
        for (const auto &[name, act] : m_holder->actions)
            if (name == action) {
                actOnceReplied(button(), act);
                return;
            }
        QAccessibleWidget::doAction(action);
    }

private:
    const DescriptionHolder *m_holder;
};

QAccessibleInterface *describedButtons(const QString &, QObject *object)
{
    auto *button = qobject_cast<QPushButton *>(object);
    if (!button)
        return nullptr;
    const DescriptionHolder *holder = holderOf(button);
    return holder ? new DescribedButton(button, holder) : nullptr;
}

void caption(QPushButton *button, const QString &description)
{
    QLabel *caption = captionOf(button);
    if (!caption)
        caption = new Caption(button);
    const QString name = button->accessibleName().isEmpty() ? button->text() : button->accessibleName();
    caption->setText(description.isEmpty() ? name : name + ", " + description);
}

}  // namespace

void offerActions(QPushButton *button, NamedActions actions)
{
    if (DescriptionHolder *holder = holderOf(button))
        holder->actions = std::move(actions);
}

void describe(QPushButton *button, const QString &description, int place, int places)
{
    static const bool factoryInstalled = (installAccessibleFactory(describedButtons), true);
    Q_UNUSED(factoryInstalled);
    DescriptionHolder *holder = holderOf(button);
    if (!holder)
        holder = new DescriptionHolder(button);
    const bool changed = holder->description != description;
    const bool moved = holder->place != place;
    holder->description = description;
    holder->place = place;
    holder->places = places;
    if (TRABADILLO_CAPTIONED_BUTTONS) {
        caption(button, description);
    } else if (changed && button->hasFocus()) {
        QAccessibleEvent focusIsHere(button, QAccessible::Focus);
        QAccessible::updateAccessibility(&focusIsHere);
    } else if (changed) {
        QAccessibleEvent renamed(button, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    if (moved && button->hasFocus()) {
        QAccessibleValueChangeEvent newPlace(button, place);
        QAccessible::updateAccessibility(&newPlace);
    }
}

}  // namespace trabadillo
