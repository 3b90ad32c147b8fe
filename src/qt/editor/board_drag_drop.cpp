#include "qt/editor/board_drag_drop.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include "qt/widgets/design_units.h"
#include "qt/widgets/event_codes.h"
#include "qt/widgets/graphical_button.h"

namespace trabadillo {

void BoardDragDrop::runOnDesktop(QDrag &drag) { drag.exec(Qt::MoveAction); }

BoardDragDrop::BoardDragDrop(Form1 &form, const std::array<GraphicalButton *, kPieceCount> &pieces,
                             GraphicalButton *fondoBot, Handle handle, DragRunner runDrag, QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_pieces(pieces)
    , m_fondoBot(fondoBot)
    , m_handle(std::move(handle))
    , m_runDrag(std::move(runDrag))
{
    for (GraphicalButton *piece : m_pieces) {
        piece->setAcceptDrops(true);
        piece->installEventFilter(this);
    }
    m_fondoBot->setAcceptDrops(true);
    m_fondoBot->installEventFilter(this);
}

int BoardDragDrop::pieceIndex(QObject *watched) const
{
    for (int i = 0; i < kPieceCount; ++i)
        if (m_pieces[i] == watched)
            return i;
    return -1;
}

bool BoardDragDrop::isOwnDrag(const QMimeData *data) const
{
    // Qt hands a drag's own data to its drops within the program that started it; another
    // program's drag, or another copy's, arrives with data of its own.
    return m_dragData && data == m_dragData && !m_form.isPlayMode();
}

bool BoardDragDrop::eventFilter(QObject *watched, QEvent *event)
{
    const int index = pieceIndex(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {  // a quick second press grabs the piece as the first did
        if (index < 0)
            break;
        auto *press = static_cast<QMouseEvent *>(event);
        const QPointF at = press->position();
        const bool handled = m_handle([&] {
            m_form.Command1_MouseDown(index, buttonCode(press->button()), shiftCode(press->modifiers()),
                                      pixelsToTwips(at.x()), pixelsToTwips(at.y()));
        });
        m_pressedPiece = handled && press->button() == Qt::LeftButton ? index : -1;
        m_pressPosition = at.toPoint();
        break;
    }
    case QEvent::MouseMove: {
        auto *move = static_cast<QMouseEvent *>(event);
        if (index < 0 || index != m_pressedPiece || !(move->buttons() & Qt::LeftButton)
            || m_form.Command1[index].Drag != DragMode::Automatic)
            break;
        if ((move->position().toPoint() - m_pressPosition).manhattanLength() < QApplication::startDragDistance())
            break;
        startDrag(index);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *release = static_cast<QMouseEvent *>(event);
        if (index < 0 || index != m_pressedPiece || release->button() != Qt::LeftButton)
            break;
        m_pressedPiece = -1;
        if (m_form.Command1[index].Drag != DragMode::Automatic)
            break;
        dropOnItself(index, release->position());
        return true;  // a drag, not a click: the button does not click
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto *drag = static_cast<QDropEvent *>(event);
        if (!isOwnDrag(drag->mimeData())) {
            drag->ignore();  // refused as it enters: the pointer shows it, nothing lands
            return true;
        }
        drag->acceptProposedAction();
        const double x = pixelsToTwips(drag->position().x());
        const double y = pixelsToTwips(drag->position().y());
        if (event->type() != QEvent::Drop) {
            if (index >= 0)
                m_handle([&] { m_form.Command1_DragOver(index, x, y); });
            return true;
        }
        m_handle([&] {
            if (index >= 0)
                m_form.Command1_DragDrop(index, x, y);
            else
                m_form.FondoBot_DragDrop(x, y);
        });
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// In edit mode a press already begins the drag, so letting go before the pointer has moved
// far enough for Qt to start one drops the piece where it is: on itself, at the grab point.
void BoardDragDrop::dropOnItself(int index, QPointF releasedAt)
{
    m_handle([&] {
        beginDrag(index);
        m_form.Command1_DragDrop(index, pixelsToTwips(releasedAt.x()), pixelsToTwips(releasedAt.y()));
    });
}

// A drag begins on the piece itself, at the point where it was grabbed, and the button it is
// stays up: it is not being clicked.
void BoardDragDrop::beginDrag(int index)
{
    m_pieces[index]->setDown(false);
    m_form.Command1_StartDrag(index);
    m_form.Command1_DragOver(index, pixelsToTwips(m_pressPosition.x()), pixelsToTwips(m_pressPosition.y()));
}

void BoardDragDrop::startDrag(int index)
{
    GraphicalButton *piece = m_pieces[index];
    m_pressedPiece = -1;
    if (!m_handle([&] { beginDrag(index); }))
        return;

    auto *data = new QMimeData;
    data->setData(kPieceMimeType, QByteArray::number(index));
    QPointer<QDrag> drag = new QDrag(piece);
    drag->setMimeData(data);
    drag->setPixmap(piece->grab());  // a picture of the piece follows the pointer
    drag->setHotSpot(m_pressPosition);
    m_dragData = data;
    m_runDrag(*drag);
    m_dragData = nullptr;
    if (drag)
        drag->deleteLater();
}

}  // namespace trabadillo
