#include "qt/desktop/qt_message_boxes.h"

#include <optional>
#include <utility>

#include <QDialogButtonBox>
#include <QLabel>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "qt/window_manager/fixed_size_window.h"
#include "qt/widgets/focus_back_from_menus.h"
#include "qt/widgets/reader_pace.h"

namespace trabadillo {

// A box that, once answered, stays on the screen until the game has done what the answer asks
// and said so: a screen reader then hears that news before it hears the game's window again.
// A QMessageBox hides itself as soon as a button is clicked, so its buttons answer here instead.
class AnsweredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    int ask()
    {
        if (auto *buttons = findChild<QDialogButtonBox *>()) {
            QObject::disconnect(buttons, &QDialogButtonBox::clicked, nullptr, nullptr);
            connect(buttons, &QDialogButtonBox::clicked, this,
                    [this](QAbstractButton *button) { answer(standardButton(button)); });
        }
        setWindowModality(Qt::ApplicationModal);
        show();
        m_waiting.exec(QEventLoop::DialogExec);
        return m_answer.value_or(QMessageBox::No);
    }
    // Closed by the window manager, or rejected: the question's "No". Once answered, a close
    // (the program's own end among them) closes it at once.
    void done(int result) override
    {
        if (m_answer)
            finish();
        else
            answer(result == QDialog::Rejected ? QMessageBox::No : result);
    }
    void answer(int answer)
    {
        if (m_answer)
            return;  // a second answer before it has gone counts for nothing
        m_answer = answer;
        m_waiting.quit();
    }
    void finish()
    {
        if (isVisible())
            QMessageBox::done(m_answer.value_or(QMessageBox::No));
    }

private:
    std::optional<int> m_answer;
    QEventLoop m_waiting;
};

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

QtMessageBoxes::~QtMessageBoxes() { finishAnswered(); }

void QtMessageBoxes::beforeOpening()
{
    forgetTheFocusBack();  // the box's own focus is what the reader is to hear
    finishAnswered();
    if (m_beforeModal)
        m_beforeModal();
    holdKeys();  // until the box is up: what is typed now is meant for it
    letTheReaderCatchUp();
}

void QtMessageBoxes::handOnKeysOnceShown(QObject *box)
{
    // The first turn of the box's own event loop: it is on the screen.
    QTimer::singleShot(0, box, [this] { handOnHeldKeys(m_owner); });
}

void QtMessageBoxes::finishAnswered()
{
    if (m_answered) {
        m_answered->finish();
        delete m_answered;
    }
    if (std::exchange(m_holdingAfterAnswer, false))
        handOnHeldKeys(m_owner);
}

bool QtMessageBoxes::askYesNo(const std::string &question)
{
    beforeOpening();
    auto *box = new AnsweredBox(QMessageBox::Question, QString::fromStdString(kApplicationTitle),
                                QString::fromStdString(question), QMessageBox::Yes | QMessageBox::No, m_owner);
    label(*box, QMessageBox::Yes, QString::fromStdString(kYesButton));
    label(*box, QMessageBox::No, QString::fromStdString(kNoButton));
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
    keepItsSize(*box);
    letTheReaderReadIt(*box);
    m_answered = box;
    handOnKeysOnceShown(box);
    const bool yes = box->ask() == QMessageBox::Yes;
    // Keys typed from the answer on are meant for the window: held until the box has gone.
    holdKeys();
    m_holdingAfterAnswer = true;
    // Once the game has acted on the answer and drawn it, and the reader has heard the news.
    QTimer::singleShot(0, box, [this] {
        letTheReaderCatchUp();
        finishAnswered();
    });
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
    handOnKeysOnceShown(&box);
    box.exec();
}

}  // namespace trabadillo
