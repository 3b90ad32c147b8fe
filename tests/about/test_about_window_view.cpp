// The about window on screen: closing by clicks and keys, the links' hover and cursor, the
// fit of its texts, and its place in the start-up and in "Acerca de...".
#define QTEST_QPA_MOUSE_HANDLING
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <QTimer>

#include <QAccessible>
#include <QMenuBar>
#include <QPushButton>

#include "qt/about/about_window_view.h"
#include "qt/widgets/design_units.h"
#include "qt/widgets/click_label.h"
#include "qt/about/qt_about_window_host.h"
#include "qt/widgets/graphical_button.h"
#include "qt/main_window/main_window_view.h"
#include "qt/desktop/qt_program.h"
#include "support/fake_desktop.h"
#include "support/window_parts.h"

using namespace trabadillo;
using namespace trabadillo::testing;

namespace {

struct ShownAbout {
    RecordingShell shell;
    RecordingProgram program;
    std::string caption = "Trabadillo 1.0";
    FormVorlenda form{shell, program, caption};
    AboutWindowView view{form, QIcon(":/trabadillo.ico")};

    ShownAbout()
    {
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    void clickAt(QPoint point) { QTest::mouseClick(&view, Qt::LeftButton, {}, point); }
    void moveTo(QPoint point) { QTest::mouseMove(&view, point); }
    // The label that draws `control`, found by the design's name.
    ClickLabel *label(const AboutLabel &control) const
    {
        const std::pair<const AboutLabel FormVorlenda::*, const char *> names[] = {
            {&FormVorlenda::lblClick, "lblClick"},   {&FormVorlenda::lblCreadoPor, "lblCreadoPor"},
            {&FormVorlenda::lblURL, "lblURL"},       {&FormVorlenda::lblMail, "lblMail"},
            {&FormVorlenda::lblTitulo, "lblTitulo"}, {&FormVorlenda::lblTexWeb, "lblTexWeb"},
            {&FormVorlenda::lblTexEmail, "lblTexEmail"}, {&FormVorlenda::lblTexto, "lblTexto"},
        };
        for (const auto &[member, name] : names)
            if (&(form.*member) == &control)
                return view.findChild<ClickLabel *>(name);
        return nullptr;
    }
    ClickLabel *logo() const { return view.findChild<ClickLabel *>("imgLogo"); }
    ClickLabel *icon() const { return view.findChild<ClickLabel *>("imgIcono"); }
    QPoint centreOf(const AboutLabel &control) const { return label(control)->geometry().center(); }
};

// Runs `look` on the about window as soon as it is up, then closes it with a click.
void whenAboutOpens(std::function<void(AboutWindowView *)> look)
{
    // The call that opens the window blocks in its modal loop, so this must be queued before it;
    // the zero timer then fires inside that loop. `look` is captured by value because the
    // parameter is gone by then.
    QTimer::singleShot(0, [look] {
        auto *about = qobject_cast<AboutWindowView *>(QApplication::activeModalWidget());
        QVERIFY(about);
        look(about);
        // Ends the modal loop, so that the blocked call can return. The point is bare background:
        // x 5 is left of the logo, which starts at 27, and y 300 is below its end at 54 + 229 =
        // 283.
        QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(5, 300));
    });
}

// The mean difference of two pictures of one size, over every channel of every pixel.
double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

}  // namespace

class TestAboutWindowView : public QObject {
    Q_OBJECT

private slots:
    void everyClickButTheLinksCloses()
    {
        const std::vector<std::pair<const char *, std::function<QPoint(ShownAbout &)>>> targets = {
            {"hint", [](ShownAbout &a) { return a.centreOf(a.form.lblClick); }},
            {"credit", [](ShownAbout &a) { return a.centreOf(a.form.lblCreadoPor); }},
            {"title", [](ShownAbout &a) { return a.centreOf(a.form.lblTitulo); }},
            {"Web:", [](ShownAbout &a) { return a.label(a.form.lblTexWeb)->geometry().topLeft() + QPoint(3, 5); }},
            {"Email:", [](ShownAbout &a) { return a.label(a.form.lblTexEmail)->geometry().topLeft() + QPoint(3, 5); }},
            {"terms", [](ShownAbout &a) { return a.centreOf(a.form.lblTexto); }},
            {"logo", [](ShownAbout &a) { return a.logo()->geometry().center(); }},
            {"icon", [](ShownAbout &a) { return a.icon()->geometry().center(); }},
            {"background", [](ShownAbout &) { return QPoint(10, 300); }},
            {"frame", [](ShownAbout &) { return QPoint(0, 200); }},
        };
        for (const auto &[name, where] : targets) {
            ShownAbout about;
            about.clickAt(where(about));
            QVERIFY2(about.form.isUnloaded(), name);
            QVERIFY2(!about.view.isVisible(), name);
        }
    }

    // The two links are the exception to closing: a click sends one request to the shell, and both
    // the form and its window stay open.
    void linksOpenAndStay()
    {
        ShownAbout about;
        about.clickAt(about.centreOf(about.form.lblMail));
        about.clickAt(about.centreOf(about.form.lblURL));
        QVERIFY(!about.form.isUnloaded());
        QVERIFY(about.view.isVisible());
        QCOMPARE(about.shell.requests.size(), 2u);
        // Requests are kept in the order of the clicks, the mail address first.
        QCOMPARE(about.shell.requests[0].file, "mailto:tb@example.org");
        QCOMPARE(about.shell.requests[1].file, "http://example.org");
        QCOMPARE(about.shell.requests[1].directory, "/opt/trabadillo");
        QCOMPARE(about.shell.requests[1].ownerWindow, about.view.winId());
    }

    // A screen reader finds the addresses as links that its press opens, and the pictures
    // by their names.
    void theReaderFindsLinksAndPictures()
    {
        ShownAbout about;
        for (AboutLabel FormVorlenda::*link : {&FormVorlenda::lblMail, &FormVorlenda::lblURL}) {
            QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(about.label(about.form.*link));
            QCOMPARE(reader->role(), QAccessible::Link);
            QCOMPARE(reader->text(QAccessible::Name).toStdString(), (about.form.*link).Caption);
            QVERIFY(reader->actionInterface());
            reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QCOMPARE(about.shell.requests.size(), 2u);
        QCOMPARE(about.shell.requests[0].file, "mailto:tb@example.org");
        QCOMPARE(about.shell.requests[1].file, "http://example.org");
        QVERIFY(about.view.isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(about.icon())->text(QAccessible::Name), "Icono de Trabadillo");
        QCOMPARE(QAccessible::queryAccessibleInterface(about.logo())->text(QAccessible::Name), "Tablero de Trabadillo");
        // The reader names the window as it opens, with the title and the addresses that it
        // would not read among the plain texts; the window manager keeps the short title.
        QCOMPARE(QAccessible::queryAccessibleInterface(&about.view)->text(QAccessible::Name),
                 "Trabadillo 1.0. Email: tb@example.org. Web: example.org");
    }

    // The logo is drawn from the picture made for the screen's ratio, pixel for pixel: at 1x
    // here, and from the 2x picture in this test's second run, at QT_SCALE_FACTOR=2.
    // Sharp on a dense screen: where the screen's ratio passes 1 the logo is drawn from its
    // picture at twice the size, not stretched from the one at 1x. The runs are at 1 to 2.
    void theLogoIsDrawnForTheScreensRatio()
    {
        ShownAbout about;
        const qreal ratio = about.view.devicePixelRatioF();
        QVERIFY(ratio >= 1 && ratio <= 2);
        const QImage picture = QImage(":/about_logo.jpg").convertToFormat(QImage::Format_RGB32);
        const QImage dense = QImage(":/about_logo@2x.jpg").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(230, 229));
        QCOMPARE(dense.size(), QSize(460, 458));
        const QRect logo = about.logo()->geometry();
        const QImage shown = about.view.grab(logo).toImage().convertToFormat(QImage::Format_RGB32);
        const QSize drawn = (QSizeF(picture.size()) * ratio).toSize();
        QCOMPARE(shown.size(), (QSizeF(logo.size()) * ratio).toSize());
        const QImage seen = shown.copy(QRect(QPoint(), drawn));
        if (ratio == 1) {
            QCOMPARE(seen, picture);
        } else if (ratio == 2) {
            QCOMPARE(seen, dense);
        } else {
            // Between the two: nearer the dense picture brought to that size than the other.
            const auto at = [drawn](const QImage &image) {
                return image.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            };
            QVERIFY(meanDifference(seen, at(dense)) < meanDifference(seen, at(picture)));
        }
    }

    // Its white frame is whole at the screen's scale, fractional ones included: each side a
    // straight white line that meets the others at the corners.
    void itsFrameIsWholeAtTheScreensScale()
    {
        ShownAbout about;
        const QImage seen = about.view.grab().toImage();
        const auto white = [&seen](int x, int y) { return seen.pixelColor(x, y) == Qt::white; };
        const int midX = seen.width() / 2, midY = seen.height() / 2;
        int top = 0, bottom = seen.height() - 1, left = 0, right = seen.width() - 1;
        while (top < midY && !white(midX, top))
            ++top;
        while (bottom > midY && !white(midX, bottom))
            --bottom;
        while (left < midX && !white(left, midY))
            ++left;
        while (right > midX && !white(right, midY))
            --right;
        QVERIFY(top < midY && bottom > midY && left < midX && right > midX);
        // Where the design's frame falls at this scale: its edges brought to the screen's pixels.
        const QRect design = pixelRect(about.form.shpMarco);
        const qreal ratio = about.view.devicePixelRatioF();
        const auto at = [ratio](int designPixels) { return int(std::lround(designPixels * ratio)); };
        QCOMPARE(QRect(QPoint(left, top), QPoint(right, bottom)),
                 QRect(QPoint(at(design.left()), at(design.top())),
                       QPoint(at(design.left() + design.width()) - 1, at(design.top() + design.height()) - 1)));
        int gaps = 0;
        for (int x = left; x <= right; ++x)
            gaps += !white(x, top) + !white(x, bottom);
        for (int y = top; y <= bottom; ++y)
            gaps += !white(left, y) + !white(right, y);
        QCOMPARE(gaps, 0);
    }

    // Once active it shows the main window's icon, in its picture and as its own, not the
    // icon it was drawn with.
    void itShowsTheMainWindowsIcon()
    {
        ShownAbout about;
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&about.view, &activate);
        const QSize size = about.icon()->size();
        const QImage shown = about.icon()->pixmap().toImage();
        QCOMPARE(shown, QIcon(":/trabadillo.ico").pixmap(size).toImage());
        QVERIFY(shown != QIcon(":/about.ico").pixmap(size).toImage());
        QCOMPARE(about.view.windowIcon().pixmap(size).toImage(), QIcon(":/trabadillo.ico").pixmap(size).toImage());
    }

    // The captions' boxes reach into the addresses; the first letter still belongs to the link.
    void theFirstLetterOfEachAddressIsTheLink()
    {
        for (AboutLabel FormVorlenda::*link : {&FormVorlenda::lblMail, &FormVorlenda::lblURL}) {
            ShownAbout about;
            const AboutLabel &control = about.form.*link;
            const QRect box = about.label(control)->geometry();
            const QPoint firstLetter(box.left() + 2, box.center().y());
            QCOMPARE(about.view.childAt(firstLetter), about.label(control));
            about.moveTo(firstLetter);
            QVERIFY(about.label(control)->font().underline());
            about.clickAt(firstLetter);
            QVERIFY(!about.form.isUnloaded());
            QCOMPARE(about.shell.requests.size(), 1u);
        }
    }

    void keysThatTypeClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << true;
        QTest::newRow("a letter") << int(Qt::Key_A) << true;
        // Shift gives a key event but types no character, so the window must stay open.
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << false;
    }
    void keysThatTypeClose()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);
        ShownAbout about;
        QTest::keyClick(&about.view, Qt::Key(key));
        QCOMPARE(about.form.isUnloaded(), closes);
    }

    void hoverMovesTheUnderline()
    {
        ShownAbout about;
        auto underlined = [&about](const AboutLabel &link) { return about.label(link)->font().underline(); };
        about.moveTo(about.centreOf(about.form.lblMail));
        QVERIFY(underlined(about.form.lblMail) && !underlined(about.form.lblURL));
        about.moveTo(about.centreOf(about.form.lblURL));
        QVERIFY(!underlined(about.form.lblMail) && underlined(about.form.lblURL));
        about.moveTo(about.centreOf(about.form.lblTexto));
        QVERIFY(underlined(about.form.lblURL));
        about.moveTo(QPoint(10, 300));
        QVERIFY(!underlined(about.form.lblMail) && !underlined(about.form.lblURL));
    }

    void linksShowTheHand()
    {
        ShownAbout about;
        for (const AboutLabel *link : {&about.form.lblMail, &about.form.lblURL}) {
            const QCursor cursor = about.label(*link)->cursor();
            QCOMPARE(cursor.shape(), Qt::BitmapCursor);
            QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
            QCOMPARE(cursor.hotSpot(), QPoint(0, 0));
        }
        QCOMPARE(about.label(about.form.lblTitulo)->cursor().shape(), Qt::ArrowCursor);
    }

    void layoutAndTextsFit()
    {
        ShownAbout about;
        QCOMPARE(about.view.size(), QSize(284, 420));
        QCOMPARE(about.logo()->geometry(), QRect(27, 54, 230, 229));
        QCOMPARE(about.logo()->pixmap().size(), QSize(230, 229));
        QVERIFY(about.view.windowFlags() & Qt::FramelessWindowHint);
        for (const AboutLabel *text : {&about.form.lblClick, &about.form.lblCreadoPor, &about.form.lblURL,
                                       &about.form.lblMail, &about.form.lblTitulo, &about.form.lblTexWeb,
                                       &about.form.lblTexEmail}) {
            ClickLabel *label = about.label(*text);
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(needed <= label->width(), qPrintable(QString("%1 needs %2 px").arg(label->text()).arg(needed)));
        }
        ClickLabel *terms = about.label(about.form.lblTexto);
        QVERIFY(terms->wordWrap());
        QVERIFY(terms->heightForWidth(terms->contentsRect().width()) <= terms->height());
        QVERIFY(terms->mapTo(&about.view, terms->contentsRect().topRight()).x() < about.view.width());
    }

    void splashComesBeforeTheMainWindowAndMenuAboutGivesFocusBack()
    {
        ScriptedMessageBoxes messageBoxes;
        RecordingShell shell;
        QtProgram program;
        QtAboutWindowHost about(shell, program);
        MemorySavedGameFile savedGame;
        Form1 form{{messageBoxes, shell, about, program, savedGame}};
        MainWindowView window(form);
        about.setMainWindow(&window);

        bool mainWindowShownDuringSplash = true;
        Qt::WindowFlags splashFlags;
        QString splashTitle;
        whenAboutOpens([&](AboutWindowView *splash) {
            mainWindowShownDuringSplash = window.isVisible();
            splashFlags = splash->windowFlags();
            splashTitle = splash->windowTitle();
        });
        form.Form_Load();
        QVERIFY(!mainWindowShownDuringSplash);
        // Alone, the splash is a window of its own, listed in the task bar.
        QCOMPARE(splashFlags & Qt::WindowType_Mask, Qt::Window);
        QVERIFY(splashFlags & Qt::FramelessWindowHint);
        QCOMPARE(splashTitle, "Trabadillo");
        window.render();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(testing::solutionButton(window)->hasFocus());

        testing::piece(window, 0)->setFocus();
        Qt::WindowFlags aboutFlags;
        QString aboutTitle;
        whenAboutOpens([&](AboutWindowView *shown) {
            aboutFlags = shown->windowFlags();
            aboutTitle = shown->windowTitle();
        });
        window.findChild<QAction *>("MnuInfo")->trigger();  // "Acerca de..."
        QCOMPARE(aboutFlags & Qt::WindowType_Mask, Qt::Tool);  // over the game: its tool window
        QCOMPARE(aboutTitle, "Trabadillo");  // for a window manager that frames it
        QTRY_VERIFY(testing::solutionButton(window)->hasFocus());
    }
};

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestAboutWindowView)
#include "test_about_window_view.moc"
