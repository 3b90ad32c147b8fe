#include "qt/desktop/qt_message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace trabadillo {

namespace {

// Plain buttons with their Spanish texts: some desktops' themes put icons on them.
void label(QMessageBox &box, QMessageBox::StandardButton which, const QString &text)
{
    QAbstractButton *button = box.button(which);
    button->setText(text);
    button->setIcon(QIcon());
}

}  // namespace

bool QtMessageBoxes::askYesNo(const std::string &question)
{
    if (m_beforeModal)
        m_beforeModal();
    QMessageBox box(QMessageBox::Question, QString::fromStdString(kApplicationTitle),
                    QString::fromStdString(question), QMessageBox::Yes | QMessageBox::No, m_owner);
    label(box, QMessageBox::Yes, QString::fromStdString(kYesButton));
    label(box, QMessageBox::No, QString::fromStdString(kNoButton));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtMessageBoxes::inform(const std::string &notice)
{
    if (m_beforeModal)
        m_beforeModal();
    QMessageBox box(QMessageBox::Information, QString::fromStdString(kApplicationTitle),
                    QString::fromStdString(notice), QMessageBox::Ok, m_owner);
    label(box, QMessageBox::Ok, QString::fromStdString(kOkButton));
    box.exec();
}

}  // namespace trabadillo
