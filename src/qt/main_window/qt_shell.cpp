#include "qt/main_window/qt_shell.h"

#include <QDesktopServices>
#include <QDir>

namespace trabadillo {

QUrl shellTarget(const ShellRequest &request)
{
    if (request.verb != "Open")
        return {};
    const QString file = QString::fromStdString(request.file);
    for (const char *scheme : {"mailto:", "http://", "https://"}) {
        if (file.startsWith(QLatin1String(scheme)))
            return QUrl(file, QUrl::StrictMode);
    }
    // Anything else is a file name, looked up in the given directory and never a command.
    return QUrl::fromLocalFile(QDir(QString::fromStdString(request.directory)).absoluteFilePath(file));
}

void QtShell::execute(const ShellRequest &request)
{
    const QUrl target = shellTarget(request);
    if (target.isValid())
        QDesktopServices::openUrl(target);  // a failure is silent: the game simply goes on
}

}  // namespace trabadillo
