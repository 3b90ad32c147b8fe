// Shows the about window modally: built afresh each time and dropped when it closes.
#pragma once

#include <QPointer>
#include <QWidget>

#include "core/desktop/desktop.h"

namespace trabadillo {

class QtAboutWindowHost : public AboutWindowHost {
public:
    QtAboutWindowHost(Shell &shell, const Program &program);

    // The window whose icon the about window shows, and on which it is centred once it is on
    // the screen (the splash comes before it, centred on the screen).
    void setMainWindow(QWidget *window) { m_mainWindow = window; }

    void showAboutModal(const std::string &mainWindowCaption) override;

private:
    Shell &m_shell;
    const Program &m_program;
    QPointer<QWidget> m_mainWindow;
};

}  // namespace trabadillo
