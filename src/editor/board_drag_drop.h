// Mouse and drag-and-drop events of the board's buttons, turned into the game's handlers: the
// pieces are drag sources and drop targets, the black background a drop target.
#pragma once

#include <array>
#include <functional>

#include <QObject>
#include <QPoint>

#include "main_window/form1.h"

class QMimeData;
class QWidget;

namespace trabadillo {

inline constexpr char kPieceMimeType[] = "application/x-trabadillo-piece";

class BoardDragDrop : public QObject {
    Q_OBJECT
public:
    BoardDragDrop(Form1 &form, const std::array<QWidget *, kPieceCount> &pieces, QWidget *fondoBot,
                  std::function<void()> render, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int pieceIndex(QObject *watched) const;
    void startDrag(int index);

    Form1 &m_form;
    std::array<QWidget *, kPieceCount> m_pieces;
    QWidget *m_fondoBot;
    std::function<void()> m_render;
    int m_pressedPiece = -1;
    QPoint m_pressPosition;
};

}  // namespace trabadillo
