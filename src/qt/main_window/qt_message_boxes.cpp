/*
 * Asks and informs through modal Qt boxes: each method runs the optional hook first, then waits in
 * exec() until the player answers.
 */
#include "qt/main_window/qt_message_boxes.h"

#include <QMessageBox>
#include <QPushButton>


namespace trabadillo {

bool QtMessageBoxes::askYesNo(const std::string &question)
{
    if (m_beforeModal)
        m_beforeModal();
    QMessageBox box(QMessageBox::Question, QString::fromStdString(kApplicationTitle),
                    QString::fromStdString(question), QMessageBox::Yes | QMessageBox::No, m_owner);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Sí"));
    box.button(QMessageBox::No)->setText(QStringLiteral("No"));
    box.setDefaultButton(QMessageBox::Yes);
    // Enter on the opening focus answers Sí; Escape or closing the box counts as No, so the caller
    // gets false.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtMessageBoxes::inform(const std::string &notice)
{
    if (m_beforeModal)
        m_beforeModal();
    QMessageBox box(QMessageBox::Information, QString::fromStdString(kApplicationTitle),
                    QString::fromStdString(notice), QMessageBox::Ok, m_owner);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    box.exec();
}

}  // namespace trabadillo
