// The about window on screen: a frameless black dialog that draws FormVorlenda and hands it
// every click, pointer movement and typed key.
#pragma once

#include <functional>
#include <vector>

#include <QDialog>
#include <QIcon>

#include "core/about/form_vorlenda.h"

namespace trabadillo {

class ClickLabel;

class AboutWindowView : public QDialog {
    Q_OBJECT
public:
    AboutWindowView(FormVorlenda &form, QIcon mainWindowIcon);

    void render();
    // What a click on the window does: it closes.
    void closeAsAClickDoes();

    // Its controls carry the design's names as their object names ("lblTitulo", "imgLogo",
    // ...), which an accessibility tool shows as their identifiers and findChild() finds.

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    template <typename Handler> void handle(Handler handler);
    // A label named `name` that runs `click` when clicked and `move` when the pointer moves
    // over it.
    ClickLabel *addLabel(const char *name, const AboutLabel &control, std::function<void()> click,
                         std::function<void()> move = {});

    FormVorlenda &m_form;
    QIcon m_mainWindowIcon;
    QIcon m_designIcon;
    std::vector<std::pair<const AboutLabel *, ClickLabel *>> m_labels;
    ClickLabel *m_imgLogo = nullptr;
    ClickLabel *m_imgIcono = nullptr;
    bool m_pressed = false;
};

}  // namespace trabadillo
