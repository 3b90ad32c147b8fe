// The main window's controls, as a test finds them: by the design's names, which the window
// gives them as object names, or by their kind where there is one of it.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "qt/editor/board_drag_drop.h"
#include "qt/main_window/main_window_view.h"
#include "qt/widgets/click_label.h"
#include "qt/widgets/graphical_button.h"
#include "qt/reader/spoken_notice.h"

namespace trabadillo::testing {

inline GraphicalButton *piece(const MainWindowView &view, int index)
{
    return view.findChild<GraphicalButton *>(QString("Command1(%1)").arg(index));
}
inline GraphicalButton *fondoBot(const MainWindowView &view) { return view.findChild<GraphicalButton *>("FondoBot"); }
inline ClickLabel *marker(const MainWindowView &view, int index)
{
    return view.findChild<ClickLabel *>(QString("Image1(%1)").arg(index));
}
inline QLabel *counter(const MainWindowView &view) { return view.findChild<QLabel *>("Label3"); }
inline QPushButton *solutionButton(const MainWindowView &view) { return view.findChild<QPushButton *>("Command2"); }
inline QScrollBar *scrollBar(const MainWindowView &view) { return view.findChild<QScrollBar *>("HScroll1"); }
inline QWidget *clientArea(const MainWindowView &view) { return view.centralWidget(); }
inline SpokenNotice *notice(const MainWindowView &view) { return view.findChild<SpokenNotice *>(); }

}  // namespace trabadillo::testing
