// The about window's rules: what closes it, the links' underline and what the links open.
#include <QTest>

#include "core/about/form_vorlenda.h"
#include "support/fake_desktop.h"

using namespace trabadillo;
using namespace trabadillo::testing;

using Handler = void (FormVorlenda::*)();
// Lets QTest carry a pointer to a member function in a data column.
Q_DECLARE_METATYPE(Handler)

namespace {

struct AboutFixture {
    // The form is built from the shell and the program, so it must stay declared after them:
    // members are built in the order of declaration, whatever this list says.
    explicit AboutFixture(std::string caption = "Trabadillo 1.0") : form{shell, program, std::move(caption)} {}
    RecordingShell shell;
    RecordingProgram program;
    FormVorlenda form;
};

}  // namespace

class TestFormVorlenda : public QObject {
    Q_OBJECT

private slots:
    void clicks_data()
    {
        QTest::addColumn<Handler>("handler");
        QTest::addColumn<bool>("closes");
        QTest::newRow("background and frame") << &FormVorlenda::Form_Click << true;
        QTest::newRow("hint") << &FormVorlenda::lblClick_Click << true;
        QTest::newRow("credit line") << &FormVorlenda::lblCreadoPor_Click << true;
        QTest::newRow("title") << &FormVorlenda::lblTitulo_Click << true;
        QTest::newRow("Web:") << &FormVorlenda::lblTexWeb_Click << true;
        QTest::newRow("Email:") << &FormVorlenda::lblTexEmail_Click << true;
        QTest::newRow("terms") << &FormVorlenda::lblTexto_Click << true;
        QTest::newRow("icon") << &FormVorlenda::imgIcono_Click << true;
        QTest::newRow("logo") << &FormVorlenda::imgLogo_Click << true;
        // The two links are the only handlers here that leave the window open.
        QTest::newRow("e-mail address") << &FormVorlenda::lblMail_Click << false;
        QTest::newRow("web address") << &FormVorlenda::lblURL_Click << false;
    }
    void clicks()
    {
        QFETCH(Handler, handler);
        QFETCH(bool, closes);
        AboutFixture about;
        (about.form.*handler)();
        QCOMPARE(about.form.isUnloaded(), closes);
    }

    void typedKeysClose()
    {
        // These are character codes, not key codes: 13 is Enter, 27 is Esc. A new form is made for
        // each, since the one before is already unloaded.
        for (int key : {13, 27, int('a')}) {
            AboutFixture about;
            about.form.Form_KeyPress(key);
            QVERIFY(about.form.isUnloaded());
        }
    }

    void underlineFollowsThePointer()
    {
        AboutFixture about;
        FormVorlenda &f = about.form;
        QVERIFY(!f.lblMail.FontUnderline && !f.lblURL.FontUnderline);
        f.lblMail_MouseMove();
        QVERIFY(f.lblMail.FontUnderline && !f.lblURL.FontUnderline);
        f.lblURL_MouseMove();
        QVERIFY(!f.lblMail.FontUnderline && f.lblURL.FontUnderline);
        // The web link is underlined at this point, so a handler that cleared underlines would be
        // noticed.
        f.lblTexto_Click();  // other labels change nothing...
        QVERIFY(f.lblURL.FontUnderline);
        f.Form_MouseMove();  // ...the background clears both
        QVERIFY(!f.lblMail.FontUnderline && !f.lblURL.FontUnderline);
    }

    void linksGoToTheShell()
    {
        AboutFixture about;
        // An arbitrary handle, which must turn up as the owner in both requests.
        about.form.hWnd = 77;
        about.form.lblMail_MouseMove();
        about.form.lblMail_Click();
        about.form.lblURL_Click();
        const std::vector<ShellRequest> expected{
            {77, "Open", "mailto:" + about.form.lblMail.Caption, "", "/opt/trabadillo", 1},
            {77, "Open", "http://" + about.form.lblURL.Caption, "", "/opt/trabadillo", 1},
        };
        QCOMPARE(about.shell.requests, expected);
        QVERIFY(!about.form.isUnloaded());
        // A click does not move the underline: the mail link was the last one under the pointer
        // and keeps it, even after the click on the web link.
        QVERIFY(about.form.lblMail.FontUnderline);
        QVERIFY(about.form.lblMail.Caption.find("@example.org") != std::string::npos);
        // "example.org" has 11 characters, so finding it at size - 11 means that the caption ends
        // with it.
        QVERIFY(about.form.lblURL.Caption.rfind("example.org") == about.form.lblURL.Caption.size() - 11);
    }

    void activationTakesTheMainWindowsTitleAndIcon()
    {
        AboutFixture about("Trabadillo 2.0");  // a temporary: the window keeps its own copy
        // Checked before the activation too, to show that the activation is what sets it.
        QVERIFY(!about.form.ShowsMainWindowIcon);
        about.form.Form_Activate();
        QCOMPARE(about.form.lblTitulo.Caption, "Trabadillo 2.0");
        QVERIFY(about.form.ShowsMainWindowIcon);
    }
};

// The form is plain logic without widgets, so no application object is created.
QTEST_APPLESS_MAIN(TestFormVorlenda)
#include "test_form_vorlenda.moc"
