/*
 * Gives the program's folder and its main window's native handle, and asks the event loop to end.
 */
#include "qt/main_window/qt_program.h"

#include <QCoreApplication>

namespace trabadillo {

std::string QtProgram::directory() const
{
    return QCoreApplication::applicationDirPath().toStdString();
}

std::uintptr_t QtProgram::mainWindowHandle() const
{
    // Zero without a window; winId() creates the native one if needed.
    return m_mainWindow ? m_mainWindow->winId() : 0;
}

void QtProgram::end() { QCoreApplication::quit(); }

}  // namespace trabadillo
