// Shows the about window modally: built afresh each time and dropped when it closes.
#pragma once

#include <QPointer>
#include <QWidget>

#include "main_window/seams.h"

namespace trabadillo {

class QtAboutWindowHost : public AboutWindowHost {
public:
    QtAboutWindowHost(Shell &shell, const Program &program);

    // The window whose caption and icon the about window shows, and on which it is centred
    // once it is on the screen (the splash comes before it, centred on the screen).
    void setMainWindow(const std::string *caption, QWidget *window);

    void showAboutModal() override;

private:
    Shell &m_shell;
    const Program &m_program;
    const std::string *m_caption = nullptr;
    QPointer<QWidget> m_mainWindow;
};

}  // namespace trabadillo
