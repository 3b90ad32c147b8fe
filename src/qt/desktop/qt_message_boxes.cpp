#include "qt/desktop/qt_message_boxes.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "qt/window_manager/fixed_size_window.h"
#include "qt/reader/focus_back_from_menus.h"
#include "qt/reader/reader_pace.h"

namespace trabadillo {

namespace {

// Plain buttons with their Spanish texts: some desktops' themes put icons on them.
void label(QMessageBox &box, QMessageBox::StandardButton which, const QString &text)
{
    QAbstractButton *button = box.button(which);
    button->setText(text);
    button->setIcon(QIcon());
}

// A screen reader reads a box's text as it opens; a braille display then shows the focused
// button alone, and a player who reads braille would be asked "Sí?". So each button carries the
// text before its own name, and the text's label, told to be the label of a button, is no
// longer read as the box's own words: the text is heard once, with the focused button, and
// stays on the braille display while the box is open.
void letTheReaderReadIt(QMessageBox &box)
{
    for (QAbstractButton *button : box.buttons())
        button->setAccessibleName(box.text() + QLatin1Char(' ') + button->text());
    if (auto *text = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        text->setBuddy(box.defaultButton() ? static_cast<QWidget *>(box.defaultButton()) : box.buttons().value(0));
}

}  // namespace

void QtMessageBoxes::beforeOpening()
{
    forgetTheFocusBack();  // the box's own focus is what the reader is to hear
    if (m_beforeModal)
        m_beforeModal();
    aBoxOpens();
}

void QtMessageBoxes::giveTheKeysBack()
{
    // A window manager hands the keys back to the window a box was opened from once the box has
    // gone; with none (a kiosk, a bare X server) the window asks for them itself, or they would
    // go nowhere.
    if (m_owner && m_owner->isVisible() && !m_owner->isActiveWindow())
        m_owner->activateWindow();
}

bool QtMessageBoxes::askYesNo(const std::string &question)
{
    beforeOpening();
    QMessageBox box(QMessageBox::Question, QString::fromStdString(kApplicationTitle), QString::fromStdString(question),
                    QMessageBox::Yes | QMessageBox::No, m_owner);
    // Told as a button answers, before the box goes (Escape and the window manager's close
    // answer through the "No" button): the reader hears of the box going after the answer's news.
    QObject::connect(&box, &QMessageBox::buttonClicked, &box, [] { aBoxWasAnswered(); });
    label(box, QMessageBox::Yes, QString::fromStdString(kYesButton));
    label(box, QMessageBox::No, QString::fromStdString(kNoButton));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    keepItsSize(box);
    letTheReaderReadIt(box);
    const bool yes = box.exec() == QMessageBox::Yes;
    giveTheKeysBack();
    return yes;
}

void QtMessageBoxes::inform(const std::string &notice)
{
    beforeOpening();
    QMessageBox box(QMessageBox::Information, QString::fromStdString(kApplicationTitle),
                    QString::fromStdString(notice), QMessageBox::Ok, m_owner);
    label(box, QMessageBox::Ok, QString::fromStdString(kOkButton));
    keepItsSize(box);
    letTheReaderReadIt(box);
    box.exec();
    giveTheKeysBack();
}

}  // namespace trabadillo
