#include "qt/desktop/qt_shell.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

#include "qt/desktop/descriptor.h"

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
    // Anything else is a file name, looked up in the given directory and never a command. The
    // directory's bytes go into the address exactly, whatever its name's encoding; with no
    // directory nothing is opened (never a page of that name in the current folder).
    if (request.directory.empty() || request.directory.front() != '/' || request.file.empty())
        return {};
    std::string path = request.directory;
    if (path.back() != '/')
        path += '/';
    path += request.file;
    return QUrl::fromEncoded("file://" + QByteArray::fromStdString(path).toPercentEncoding("/"), QUrl::StrictMode);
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
    // The folder held open and named by its descriptor: Qt takes folder names as text, and one
    // whose name is not UTF-8 would not survive the conversion.
    const Descriptor folder(::open(request.directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    const QString folderName = QStringLiteral("/proc/self/fd/%1").arg(folder.get());
    // What the opener and the program it starts print goes nowhere: the player's terminal is
    // not theirs (with no browser, xdg-open alone writes a dozen lines of its own).
    QProcess process;
    process.setProgram(opener);
    process.setArguments({target.toString(QUrl::FullyEncoded)});
    process.setWorkingDirectory(folderName);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (!opener.isEmpty() && folder.isOpen() && process.startDetached())
        return;
    QDesktopServices::openUrl(target);
}

}  // namespace trabadillo
