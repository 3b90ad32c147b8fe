#include "qt/desktop/qt_program.h"

#include <climits>
#include <unistd.h>

#include <QCoreApplication>

namespace trabadillo {

// The folder's name as the system has it, byte for byte: Qt's own answer decodes it as
// UTF-8 and loses a name that is not. Empty when the program's file cannot be found.
std::string QtProgram::directory() const
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || length == ssize_t(sizeof path))
        return {};
    const std::string file(path, std::size_t(length));
    const std::size_t slash = file.rfind('/');
    if (file.front() != '/' || slash == std::string::npos)
        return {};
    return slash == 0 ? "/" : file.substr(0, slash);
}

std::uintptr_t QtProgram::mainWindowHandle() const
{
    return m_mainWindow ? m_mainWindow->winId() : 0;
}

void QtProgram::end() { QCoreApplication::quit(); }

}  // namespace trabadillo
