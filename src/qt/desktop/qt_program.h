// The running program: where its file lies, its main window, and ending it.
#pragma once

#include <QPointer>
#include <QWidget>

#include "core/desktop/desktop.h"

namespace trabadillo {

class QtProgram : public Program {
public:
    void setMainWindow(QWidget *window) { m_mainWindow = window; }

    std::string directory() const override;
    std::uintptr_t mainWindowHandle() const override;
    void end() override;

private:
    QPointer<QWidget> m_mainWindow;
};

}  // namespace trabadillo
