#include "qt/main_window/main_window_view.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

#include "core/texts/spoken_texts.h"
#include "qt/window_manager/fixed_size_window.h"
#include "qt/editor/board_drag_drop.h"
#include "core/main_window/reader_view.h"
#include "qt/main_window/board_focus.h"
#include "qt/main_window/lit_menu_bar.h"
#include "qt/main_window/menu_commands.h"
#include "qt/reader/accessibility_calls.h"
#include "qt/widgets/board_background.h"
#include "qt/reader/described_button.h"
#include "qt/reader/focus_back_from_menus.h"
#include "qt/reader/status_label.h"
#include "qt/widgets/focus_mark.h"
#include "qt/widgets/fonts.h"
#include "qt/widgets/graphical_button.h"
#include "qt/widgets/push_button.h"
#include "qt/reader/spoken_notice.h"
#include "qt/widgets/click_label.h"
#include "qt/widgets/design_units.h"
#include "qt/widgets/event_codes.h"
#include "qt/solution/solution_scroll_bar.h"

namespace trabadillo {

namespace {

QString text(const std::string &caption) { return QString::fromStdString(caption); }

bool isUsable(const CommandButton &button) { return button.Enabled && button.Visible; }

void place(QWidget *widget, const Placement &placement) { widget->setGeometry(pixelRect(placement)); }

// A screen reader hears of every new name or description, so each is set only when it changes.
void speakName(QWidget *widget, const QString &name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

}  // namespace

void MainWindowView::runDragOnDesktop(QDrag &drag) { BoardDragDrop::runOnDesktop(drag); }

MainWindowView::MainWindowView(Form1 &form, std::function<void(QDrag &)> runDrag, QWidget *parent)
    : QMainWindow(parent)
    , m_form(form)
{
    // The 32-pixel icon, and whole multiples of it for task bars on dense screens.
    QIcon icon(":/trabadillo.ico");
    for (int size : {64, 128, 256})
        icon.addFile(QString(":/icon_%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
    setFont(windowDefaultFont());

    m_client = new QWidget(this);
    m_client->setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
    m_client->setBackgroundRole(QPalette::Button);
    m_client->setAutoFillBackground(true);
    setCentralWidget(m_client);

    makeBoard();
    makeCounterAndSolution();
    m_boardFocusMark = new FocusMark(m_fondoBot);
    m_notice = new SpokenNotice(m_client);

    m_dragDrop = new BoardDragDrop(m_form, m_pieces, m_fondoBot,
                                   [this](const std::function<void()> &handler) { return handle(handler); },
                                   std::move(runDrag), this);

    m_menuActions = buildMenus(menuBar(), m_form, [this](const std::function<void()> &handler, const MenuItem &entry) {
        actOnceReplied(this, [this, handler, &entry] { handle(handler, entry.Enabled); });
    });
    m_litMenuBar = new LitMenuBar(menuBar());
    holdTheFocusBackFromMenus(menuBar());
    setTabOrder();
    // The layout is fixed in twips: the window keeps its size and cannot be maximised.
    layout()->setSizeConstraint(keptSizeConstraint());
    keepItsSize(*this);

    // Keys reach the window's own handler before the control with the focus.
    qApp->installEventFilter(this);
    m_boardFocus = new BoardFocus(this, m_client);
    render();
}

void MainWindowView::makeBoard()
{
    // Created back to front: the background, the markers on it, then the buttons.
    m_fondo = new BoardBackground(m_client);
    m_fondo->setObjectName("Fondo");
    for (int i = 0; i < 2; ++i) {
        m_markers[i] = new ClickLabel(m_client);
        m_markers[i]->setObjectName(QString("Image1(%1)").arg(i));
        m_markers[i]->setPixmap(QPixmap(":/marker_cross.jpg"));
        m_markers[i]->setScaledContents(true);
        m_markers[i]->setReadAs(ClickLabel::ReadAs::Button);
        connect(m_markers[i], &ClickLabel::clicked, this,
                [this, i] { handle([&] { m_form.Image1_Click(i); }, m_form.Image1[i].Visible); });
    }
    m_fondoBot = new GraphicalButton(m_client);
    m_fondoBot->setObjectName("FondoBot");
    m_fondoBot->setFocusPolicy(Qt::StrongFocus);
    m_fondoBot->setAccessibleName(text(kSpokenBoardName));
    for (int i = 0; i < kPieceCount; ++i) {
        m_pieces[i] = new GraphicalButton(m_client);
        m_pieces[i]->setObjectName(QString("Command1(%1)").arg(i));
        m_pieces[i]->setFont(pieceFont());
        describe(m_pieces[i], QString());  // described before a reader first looks at it
        m_pieces[i]->setAccessibleName(text(spokenPieceName(i)));
        // The mouse hands the focus to "Solución"; the keys and a screen reader keep it here.
        connect(m_pieces[i], &QPushButton::clicked, this, [this, i] {
            const bool byMouse = m_pieces[i]->isClickedByMouse();
            handle([&] { byMouse ? m_form.Command1_Click(i) : m_form.clickPieceByKeys(i); },
                   isUsable(m_form.Command1[i]));
        });
    }
}

void MainWindowView::makeCounterAndSolution()
{
    m_label2 = new QLabel(m_client);
    m_label2->setObjectName("Label2");
    m_label3 = new StatusLabel(m_client);
    m_label3->setObjectName("Label3");
    m_label3->setFont(pieceFont());
    m_label3->setAlignment(Qt::AlignCenter);
    m_label3->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_label3->setAutoFillBackground(true);
    m_label3->setBackgroundRole(QPalette::Window);  // its own white, not the client area's grey
    QPalette counterColours = m_label3->palette();
    counterColours.setColor(QPalette::Window, Qt::white);
    counterColours.setColor(QPalette::WindowText, Qt::black);
    m_label3->setPalette(counterColours);

    m_command2 = new PushButton(m_client);
    m_command2->setObjectName("Command2");
    connect(m_command2, &QPushButton::clicked, this,
            [this] { handle([this] { m_form.Command2_Click(); }, isUsable(m_form.Command2)); });

    m_hScroll1 = new SolutionScrollBar(m_client);
    m_hScroll1->setObjectName("HScroll1");
    connect(m_hScroll1, &QScrollBar::valueChanged, this,
            [this](int value) { handle([this, value] { m_form.setHScroll1Value(value); }, m_form.HScroll1.Enabled); });
}

void MainWindowView::setTabOrder()
{
    QList<QWidget *> order;
    for (int i : {6, 9, 5, 0, 1, 2, 7, 8, 4, 3})
        order << m_pieces[i];
    order << m_command2 << m_fondoBot << m_hScroll1;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

template <typename Handler> bool MainWindowView::handle(Handler handler, bool controlUsable)
{
    // A box of the game still on the screen, answered but not yet gone, holds the window too.
    const bool runs = controlUsable && !m_form.isModalWindowOpen() && !QApplication::activeModalWidget();
    if (runs)
        handler();
    render();
    return runs;
}

void MainWindowView::render()
{
    std::vector<Usable> usable;
    drawBoard(usable);
    drawCounterAndSolution(usable);
    makeUsable(usable);
    drawMenusAndTitle();
    handOverFocusAndNews();
}

void MainWindowView::drawBoard(std::vector<Usable> &usable)
{
    const Form1 &form = m_form;
    place(m_fondo, form.Fondo);
    m_fondo->setVisible(form.Fondo.Visible);
    for (int i = 0; i < 2; ++i) {
        place(m_markers[i], form.Image1[i]);
        m_markers[i]->setVisible(form.Image1[i].Visible);
        speakName(m_markers[i], text(spokenMarkerName(form.Image1[i].Left, form.Image1[i].Top)));
    }

    auto drawButton = [&usable](GraphicalButton *button, const CommandButton &state) {
        place(button, state);
        button->setText(text(state.Caption));
        button->setFaceColor(fromBgr(state.BackColor));
        usable.push_back({button, state.Enabled, state.Visible});
    };
    drawButton(m_fondoBot, form.FondoBot);
    for (int i = 0; i < kPieceCount; ++i) {
        drawButton(m_pieces[i], form.Command1[i]);
        const Int16 column = cellIndexOf(Int16(form.Command1[i].Left));
        const Int16 row = cellIndexOf(Int16(form.Command1[i].Top));
        describe(m_pieces[i], text(pieceDescription(form, i)), (row - 1) * kColumns + column, kColumns * kRows);
        offerActions(m_pieces[i], pieceKeysOf(i));
    }
    for (int control : form.ZOrder.backToFront())
        (control == kFondoBot ? m_fondoBot : m_pieces[control])->raise();
    m_boardFocusMark->raise();
}

NamedActions MainWindowView::pieceKeysOf(int piece)
{
    NamedActions actions;
    for (const Form1::PieceKey &key : m_form.pieceKeys())
        actions.emplace_back(text(key.name), [this, piece, key] {
            handle([&] {
                int code = key.KeyCode;
                m_form.Command1_KeyDown(piece, code, key.Shift);
            }, isUsable(m_form.Command1[piece]));
        });
    return actions;
}

void MainWindowView::drawCounterAndSolution(std::vector<Usable> &usable)
{
    const Form1 &form = m_form;
    place(m_label2, form.Label2);
    m_label2->setText(text(form.Label2.Caption));
    place(m_label3, form.Label3);
    m_label3->setText(text(form.Label3.Caption));
    speakName(m_label3, text(spokenCounterName(form.Label2.Caption, form.Label3.Caption)));

    place(m_command2, form.Command2);
    m_command2->setText(text(form.Command2.Caption));
    usable.push_back({m_command2, form.Command2.Enabled, form.Command2.Visible});

    {
        const QSignalBlocker quiet(m_hScroll1);
        place(m_hScroll1, form.HScroll1);
        m_hScroll1->setRange(form.HScroll1.Min(), form.HScroll1.Max());
        m_hScroll1->setValue(form.HScroll1.Value());
        usable.push_back({m_hScroll1, form.HScroll1.Enabled, true});
    }
    speakName(m_hScroll1, text(spokenSolutionBarName(form.Command2.Caption)));
}

void MainWindowView::makeUsable(const std::vector<Usable> &usable)
{
    // Controls that become usable first, then those that stop being so: Qt hands the focus of
    // a control it disables or hides to the next one in the tab order that can take it, and
    // that one may be among those that this drawing enables.
    for (const Usable &control : usable) {
        if (control.enabled)
            control.widget->setEnabled(true);
        if (control.visible)
            control.widget->setVisible(true);
    }
    for (const Usable &control : usable) {
        if (!control.enabled)
            control.widget->setEnabled(false);
        if (!control.visible)
            control.widget->setVisible(false);
    }
}

void MainWindowView::drawMenusAndTitle()
{
    for (const auto &[action, entry] : m_menuActions) {
        action->setText(text(entry->Caption));
        action->setEnabled(entry->Enabled);
    }
    setWindowTitle(text(m_form.Caption));
}

void MainWindowView::handOverFocusAndNews()
{
    const WindowEffects effects = m_form.takeWindowEffects();
    if (effects.focusToCommand2)
        m_command2->setFocus(Qt::OtherFocusReason);
    // After the focus, so that a screen reader says where the focus went, then what happened.
    if (effects.news)
        m_notice->speak(text(spokenSentence(m_form, *effects.news)));
    m_boardFocus->afterDrawing();
}

bool MainWindowView::event(QEvent *event)
{
    // Activation after the splash or the about window; coming back from a message box or from
    // another application leaves the focus where the player left it.
    if (event->type() == QEvent::WindowActivate && m_boardFocus->activatedAfterOurWindow())
        handle([this] { m_form.Form_Activate(); });
    return QMainWindow::event(event);
}

bool MainWindowView::eventFilter(QObject *watched, QEvent *event)
{
    // Only keys on their way to the board's own controls: the menu bar and its menus keep
    // theirs (arrows to move between entries, Alt with a key to open one).
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !isActiveWindow()
        || !m_client->isAncestorOf(static_cast<QWidget *>(watched)) || QApplication::activePopupWidget())
        return QMainWindow::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (m_litMenuBar->takes(key))
        return true;
    int code = keyCode(key->key());
    if (code == 0 || (key->modifiers() & (Qt::AltModifier | Qt::MetaModifier)))
        return QMainWindow::eventFilter(watched, event);
    const int shift = shiftCode(key->modifiers());
    handle([&] { m_form.Form_KeyDown(code, shift); });
    const auto piece = std::find(m_pieces.begin(), m_pieces.end(), watched);
    if (code != 0 && piece != m_pieces.end()) {
        const int index = int(piece - m_pieces.begin());
        handle([&] { m_form.Command1_KeyDown(index, code, shift); }, isUsable(m_form.Command1[index]));
    }
    return code == 0;  // taken by the game: the control never sees it
}

void MainWindowView::closeEvent(QCloseEvent *event)
{
    if (m_form.isModalWindowOpen()) {
        event->ignore();  // the open box or about window is answered first
        return;
    }
    event->accept();
    m_form.Form_Unload();
}

}  // namespace trabadillo
