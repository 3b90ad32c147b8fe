#include "qt/about/qt_about_window_host.h"

#include <QGuiApplication>
#include <QScreen>

#include "qt/about/about_window_view.h"
#include "core/about/form_vorlenda.h"
#include "qt/window_manager/centred_on_screen.h"

namespace trabadillo {

QtAboutWindowHost::QtAboutWindowHost(Shell &shell, const Program &program)
    : m_shell(shell)
    , m_program(program)
{
}

void QtAboutWindowHost::showAboutModal(const std::string &mainWindowCaption)
{
    FormVorlenda form(m_shell, m_program, mainWindowCaption);
    AboutWindowView view(form, m_mainWindow ? m_mainWindow->windowIcon() : QIcon());

    const bool overMainWindow = m_mainWindow && m_mainWindow->isVisible();
    if (!overMainWindow) {
        // The splash stands alone: a window of its own in the task bar, so that a player who
        // covers it can find the game again.
        view.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    }
    view.setWindowTitle(QString::fromStdString(kApplicationTitle));  // for a window manager that frames it
    const QRect area = overMainWindow ? m_mainWindow->frameGeometry()
                                      : QGuiApplication::primaryScreen()->availableGeometry();
    centreBeforeShowing(view, area);

    view.exec();
    if (overMainWindow)
        m_mainWindow->activateWindow();  // its activation hands the focus back to "Solución"
}

}  // namespace trabadillo
