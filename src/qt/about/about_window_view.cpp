#include "qt/about/about_window_view.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

#include "core/texts/spoken_texts.h"
#include "qt/reader/accessibility_calls.h"
#include "qt/widgets/click_label.h"
#include "qt/widgets/fonts.h"
#include "qt/widgets/design_units.h"
#include "qt/reader/screen_pixel_extents.h"
#include "qt/widgets/whole_pixels.h"

namespace trabadillo {

namespace {

QFont fontFor(const FontChoice &wanted)
{
    if (wanted.Name.empty())
        return windowDefaultFont();
    QFont font;
    // Liberation Sans has Arial's metrics, so the texts take the room they were laid out in.
    if (wanted.Name == "Arial Black") {
        font.setFamilies({"Arial Black", "DejaVu Sans"});
        font.setWeight(QFont::Black);
    } else {
        font.setFamilies({QString::fromStdString(wanted.Name), "Liberation Sans", "Arimo", "DejaVu Sans"});
    }
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(wanted.Size);
    return font;
}

// The logo drawn for the screen: at 1x, or at 2x where the screen's ratio passes 1, so that it
// is as sharp as the text beside it on a dense screen.
QPixmap logoFor(qreal ratio)
{
    const bool dense = ratio > 1;
    QPixmap logo(dense ? QStringLiteral(":/about_logo@2x.jpg") : QStringLiteral(":/about_logo.jpg"));
    logo.setDevicePixelRatio(dense ? 2 : 1);
    return logo;
}

// The window as switch access and voice control find it: it closes, by name, as a click on it
// or a key does; a player with one switch has no other way past the splash.
class AboutWindowInterface : public QAccessibleWidget {
public:
    explicit AboutWindowInterface(AboutWindowView *view) : QAccessibleWidget(view, QAccessible::Dialog) {}
    QStringList actionNames() const override
    {
        return QStringList{QString::fromStdString(kSpokenCloseAction)} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action != QString::fromStdString(kSpokenCloseAction)) {
            QAccessibleWidget::doAction(action);
            return;
        }
        actOnceReplied(widget(), [view = static_cast<AboutWindowView *>(widget())] {
            if (view->isVisible())
                view->closeAsAClickDoes();
        });
    }
};

QAccessibleInterface *aboutWindows(const QString &, QObject *object)
{
    auto *view = qobject_cast<AboutWindowView *>(object);
    return view ? new AboutWindowInterface(view) : nullptr;
}

}  // namespace

AboutWindowView::AboutWindowView(FormVorlenda &form, QIcon mainWindowIcon)
    : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    , m_form(form)
    , m_mainWindowIcon(std::move(mainWindowIcon))
    , m_designIcon(":/about.ico")
{
    static const bool factoryInstalled = (installAccessibleFactory(aboutWindows), true);
    Q_UNUSED(factoryInstalled);
    setModal(true);
    setFixedSize(twipsToPixels(kAboutWidth), twipsToPixels(kAboutHeight));
    setFont(windowDefaultFont());
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setMouseTracking(true);

    // In the window's own order, so that later controls lie on top of earlier ones, except
    // that the captions "Email: " and "Web:" come before their links: their boxes reach into
    // the addresses, and every letter of an address must take the link's click and hand.
    addLabel("lblClick", form.lblClick, [this] { m_form.lblClick_Click(); });
    m_imgLogo = new ClickLabel(this);
    m_imgLogo->setObjectName("imgLogo");
    m_imgLogo->setPixmap(logoFor(devicePixelRatioF()));
    m_imgLogo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_imgLogo->setAccessibleName(QString::fromStdString(kSpokenAboutLogoName));
    connect(m_imgLogo, &ClickLabel::clicked, this, [this] { handle([this] { m_form.imgLogo_Click(); }); });
    addLabel("lblCreadoPor", form.lblCreadoPor, [this] { m_form.lblCreadoPor_Click(); });
    m_imgIcono = new ClickLabel(this);
    m_imgIcono->setObjectName("imgIcono");
    m_imgIcono->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_imgIcono->setAccessibleName(QString::fromStdString(kSpokenAboutIconName));
    connect(m_imgIcono, &ClickLabel::clicked, this, [this] { handle([this] { m_form.imgIcono_Click(); }); });
    addLabel("lblTexWeb", form.lblTexWeb, [this] { m_form.lblTexWeb_Click(); });
    addLabel("lblTexEmail", form.lblTexEmail, [this] { m_form.lblTexEmail_Click(); });
    const QCursor hand(QPixmap(":/hand.cur"), 0, 0);  // Qt does not read a cursor's hot spot
    for (ClickLabel *link : {addLabel("lblURL", form.lblURL, [this] { m_form.lblURL_Click(); }, [this] { m_form.lblURL_MouseMove(); }),
                             addLabel("lblMail", form.lblMail, [this] { m_form.lblMail_Click(); }, [this] { m_form.lblMail_MouseMove(); })}) {
        link->setCursor(hand);
        link->setReadAs(ClickLabel::ReadAs::Link);  // a screen reader's press opens it, as a click does
    }
    addLabel("lblTitulo", form.lblTitulo, [this] { m_form.lblTitulo_Click(); });
    ClickLabel *terms = addLabel("lblTexto", form.lblTexto, [this] { m_form.lblTexto_Click(); });
    // The paragraph's box reaches past the window's right edge; wrapping short of it keeps
    // every word on view.
    const int overhang = pixelRect(form.lblTexto).right() - rect().right();
    terms->setContentsMargins(0, 0, std::max(0, overhang) + 6, 0);

    m_form.hWnd = winId();
    render();
}

ClickLabel *AboutWindowView::addLabel(const char *name, const AboutLabel &control, std::function<void()> click,
                                      std::function<void()> move)
{
    auto *label = new ClickLabel(this);
    label->setObjectName(name);
    m_labels.emplace_back(&control, label);
    connect(label, &ClickLabel::clicked, this, [this, click] { handle(click); });
    if (move)
        connect(label, &ClickLabel::moved, this, [this, move] { handle(move); });
    return label;
}

template <typename Handler> void AboutWindowView::handle(Handler handler)
{
    handler();
    render();
    if (m_form.isUnloaded())
        done(QDialog::Accepted);
}

void AboutWindowView::render()
{
    for (const auto &[state, widget] : m_labels) {
        widget->setGeometry(pixelRect(*state));
        widget->setText(QString::fromStdString(state->Caption));
        QFont font = fontFor(state->Font);
        font.setUnderline(state->FontUnderline);
        widget->setFont(font);
        QPalette colours = widget->palette();
        colours.setColor(QPalette::WindowText, fromBgr(state->ForeColor));
        widget->setPalette(colours);
        widget->setAlignment(state->Centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
        widget->setWordWrap(state->WordWrap);
    }
    m_imgLogo->setGeometry(pixelRect(m_form.imgLogo));
    m_imgIcono->setGeometry(pixelRect(m_form.imgIcono));
    const QIcon &icon = m_form.ShowsMainWindowIcon ? m_mainWindowIcon : m_designIcon;
    m_imgIcono->setPixmap(icon.pixmap(m_imgIcono->size()));
    setWindowIcon(icon);
    // A screen reader names the window as it opens, and reads its plain texts after that name;
    // the title and the two links are not among those, so the name carries them.
    const QString name = QString::fromStdString(spokenAboutWindowName(
        m_form.lblTitulo.Caption, m_form.lblTexEmail.Caption, m_form.lblMail.Caption, m_form.lblTexWeb.Caption,
        m_form.lblURL.Caption));
    if (accessibleName() != name)
        setAccessibleName(name);
}

bool AboutWindowView::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        handle([this] { m_form.Form_Activate(); });
    return QDialog::event(event);
}

void AboutWindowView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    WholePixels screen(painter, *this);
    screen.frame(screen.toScreen(pixelRect(m_form.shpMarco)), Qt::white, Qt::white);
}

void AboutWindowView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void AboutWindowView::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton;
    m_pressed = false;
    if (click)
        handle([this] { m_form.Form_Click(); });
}

void AboutWindowView::closeAsAClickDoes()
{
    handle([this] { m_form.Form_Click(); });
}

void AboutWindowView::mouseMoveEvent(QMouseEvent *)
{
    handle([this] { m_form.Form_MouseMove(); });
}

// Any key that types a character closes the window, Enter and Esc among them.
void AboutWindowView::keyPressEvent(QKeyEvent *event)
{
    int ascii = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        ascii = 13;
    else if (event->key() == Qt::Key_Escape)
        ascii = 27;
    else if (!event->text().isEmpty() && event->text().at(0).unicode() >= 8)
        ascii = event->text().at(0).unicode();
    if (ascii == 0)
        return;
    handle([this, ascii] { m_form.Form_KeyPress(ascii); });
}

}  // namespace trabadillo
