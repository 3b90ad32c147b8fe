#include "qt/main_window/qt_shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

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
    if (!target.isValid())
        return;
    // The desktop's opener, started in the request's directory as the shell's "execute" starts
    // its program: the address is its one argument, with no shell in between to read it, and
    // never an option, since it always begins with its scheme. Where there is no such opener,
    // Qt's own way, which cannot choose a directory. Either way a failure is silent.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty()
        && QProcess::startDetached(opener, {target.toString(QUrl::FullyEncoded)}, QString::fromStdString(request.directory)))
        return;
    QDesktopServices::openUrl(target);
}

}  // namespace trabadillo
