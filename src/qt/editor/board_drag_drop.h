// Mouse and drag-and-drop events of the board's buttons, turned into the game's handlers: the
// pieces are drag sources and drop targets, the black background a drop target.
#pragma once

#include <array>
#include <functional>

#include <QObject>
#include <QPoint>

#include "core/main_window/form1.h"

class QDrag;
class QMimeData;

namespace trabadillo {

class GraphicalButton;

inline constexpr char kPieceMimeType[] = "application/x-trabadillo-piece";

// Only drags that this window started in edit mode drop anything: a drag from another program
// or another copy of the game, or one that outlived edit mode, is refused as it enters.
class BoardDragDrop : public QObject {
    Q_OBJECT
public:
    // Runs a drag to its end: the desktop's drag and drop (runOnDesktop), or whatever stands
    // in for the player's pointer meanwhile.
    using DragRunner = std::function<void(QDrag &drag)>;
    static void runOnDesktop(QDrag &drag);
    // Runs a handler of the game and draws what it left, or refuses it (false) while the window
    // takes no events.
    using Handle = std::function<bool(const std::function<void()> &handler)>;

    BoardDragDrop(Form1 &form, const std::array<GraphicalButton *, kPieceCount> &pieces, GraphicalButton *fondoBot,
                  Handle handle, DragRunner runDrag, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int pieceIndex(QObject *watched) const;
    bool isOwnDrag(const QMimeData *data) const;
    void beginDrag(int index);
    void startDrag(int index);
    void dropOnItself(int index, QPointF releasedAt);

    Form1 &m_form;
    std::array<GraphicalButton *, kPieceCount> m_pieces;
    GraphicalButton *m_fondoBot;
    Handle m_handle;
    DragRunner m_runDrag;
    int m_pressedPiece = -1;
    QPoint m_pressPosition;
    // What the drag in progress carries, null between drags: a drop is ours when it carries it.
    const QMimeData *m_dragData = nullptr;
};

}  // namespace trabadillo
