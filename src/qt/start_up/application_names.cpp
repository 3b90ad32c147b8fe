#include "qt/start_up/application_names.h"

#include <QGuiApplication>

#include "core/texts/game_texts.h"

namespace trabadillo {

void nameTheApplication()
{
    QCoreApplication::setApplicationName(QString::fromStdString(kApplicationTitle));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kLauncherName));
}

}  // namespace trabadillo
