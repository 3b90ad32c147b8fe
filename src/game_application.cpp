#include "game_application.h"

#include "qt/reader/accessibility_calls.h"
#include "qt/reader/control_at_point.h"
#include "qt/reader/screen_pixel_extents.h"

namespace trabadillo {

GameApplication::GameApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    reportExtentsInScreenPixels();
    findControlsWhereTheyAreDrawn();
}

bool GameApplication::notify(QObject *receiver, QEvent *event)
{
    const AnsweringTheBus answering(receiver, event);
    return QApplication::notify(receiver, event);
}

}  // namespace trabadillo
