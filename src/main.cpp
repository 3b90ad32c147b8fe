// Trabadillo: wires the game to its windows and the desktop, then runs it.
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "qt/about/qt_about_window_host.h"
#include "core/main_window/form1.h"
#include "qt/window_manager/centred_on_screen.h"
#include "qt/start_up/application_names.h"
#include "qt/start_up/display_choice.h"
#include "qt/main_window/main_window_view.h"
#include "qt/desktop/qt_message_boxes.h"
#include "qt/desktop/qt_program.h"
#include "qt/desktop/qt_shell.h"
#include "qt/start_up/scale_settings.h"
#include "qt/start_up/utf8_locale.h"
#include "game_application.h"
#include "qt/saved_game/qt_saved_game_file.h"

int main(int argc, char *argv[])
{
    trabadillo::keepRunningWhenFilesGrowTooLarge();
    trabadillo::useUtf8Characters();
    trabadillo::dropUnusableScaleSettings();
    if (!trabadillo::setUpDisplay())
        return 1;
    trabadillo::GameApplication app(argc, argv);
    trabadillo::letGoOfDisplayChoice();
    trabadillo::nameTheApplication();
    app.setQuitOnLastWindowClosed(false);  // the game ends only through its own handlers

    // Qt's own texts in Spanish, whatever the desktop's language.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Spanish, QLocale::Spain), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTexts);

    trabadillo::QtMessageBoxes messageBoxes;
    trabadillo::QtShell shell;
    trabadillo::QtProgram program;
    trabadillo::QtAboutWindowHost about(shell, program);
    trabadillo::QtSavedGameFile savedGame;
    trabadillo::Form1 form({messageBoxes, shell, about, program, savedGame});

    trabadillo::MainWindowView window(form);
    messageBoxes.setOwner(&window);
    messageBoxes.setBeforeModal([&window] { window.render(); });
    program.setMainWindow(&window);
    about.setMainWindow(&window);

    form.Form_Load();
    window.render();
    window.adjustSize();
    trabadillo::showCentredOnScreen(window);
    window.activateWindow();  // keys reach it at once, even with no window manager to do it
    return app.exec();
}
