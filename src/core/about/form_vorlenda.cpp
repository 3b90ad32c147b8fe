#include "core/about/form_vorlenda.h"

namespace trabadillo {

namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kSilver = 0x00C0C0C0;
constexpr std::uint32_t kLinkBlue = 0x00FF9933;
constexpr std::uint32_t kPaleYellow = 0x00C0FFFF;

AboutLabel label(int left, int top, int width, int height, std::string caption, std::uint32_t colour,
                 FontSpec font = {})
{
    AboutLabel result;
    static_cast<Placement &>(result) = {left, top, width, height};
    result.Caption = std::move(caption);
    result.ForeColor = colour;
    result.Font = std::move(font);
    return result;
}

}  // namespace

FormVorlenda::FormVorlenda(Shell &shell, const Program &program, const std::string &mainWindowCaption)
    : lblClick(label(2805, 5955, 1320, 210, "[click para cerrar]", kPaleYellow))
    , lblCreadoPor(label(956, 480, 2295, 255, "Por el equipo de Trabadillo", kWhite))
    , lblURL(label(1635, 4605, 1485, 240, "example.org", kLinkBlue, {"Arial", 9.75}))
    , lblMail(label(1605, 4350, 1575, 240, "tb@example.org", kLinkBlue, {"Arial", 9.75}))
    , lblTitulo(label(956, 180, 2955, 375, "Trabadillo 1.0", kWhite, {"Arial Black", 12}))
    , lblTexWeb(label(1095, 4635, 615, 255, "Web:", kSilver))
    , lblTexEmail(label(1080, 4365, 735, 255, "Email: ", kSilver))
    , lblTexto(label(240, 4980, 4185, 1005,
                     "Trabadillo es de libre distribución, con licencia MIT: puedes usarlo, "
                     "copiarlo, cambiarlo y regalarlo sin pedir permiso a nadie.",
                     kSilver, {"Arial", 9}))
    , m_shell(shell)
    , m_program(program)
    , m_mainWindowCaption(mainWindowCaption)
{
    lblClick.Centred = true;
    lblTexto.WordWrap = true;
    static_cast<Placement &>(shpMarco) = {0, 0, kAboutWidth, kAboutHeight};
    static_cast<Placement &>(imgLogo) = {405, 810, 3450, 3435};
    static_cast<Placement &>(imgIcono) = {349, 180, 480, 480};
}

void FormVorlenda::Form_Activate()
{
    lblTitulo.Caption = m_mainWindowCaption;
    ShowsMainWindowIcon = true;
}

void FormVorlenda::Form_Click() { Unload(); }
void FormVorlenda::Form_KeyPress(int /*KeyAscii*/) { Unload(); }
void FormVorlenda::lblClick_Click() { Unload(); }
void FormVorlenda::lblCreadoPor_Click() { Unload(); }
void FormVorlenda::lblTitulo_Click() { Unload(); }
void FormVorlenda::lblTexWeb_Click() { Unload(); }
void FormVorlenda::lblTexEmail_Click() { Unload(); }
void FormVorlenda::lblTexto_Click() { Unload(); }
void FormVorlenda::imgIcono_Click() { Unload(); }
void FormVorlenda::imgLogo_Click() { Unload(); }

void FormVorlenda::Form_MouseMove()
{
    lblMail.FontUnderline = false;
    lblURL.FontUnderline = false;
}

void FormVorlenda::lblMail_MouseMove()
{
    lblMail.FontUnderline = true;
    lblURL.FontUnderline = false;
}

void FormVorlenda::lblURL_MouseMove()
{
    lblURL.FontUnderline = true;
    lblMail.FontUnderline = false;
}

void FormVorlenda::lblMail_Click() { openLink("mailto:", lblMail); }
void FormVorlenda::lblURL_Click() { openLink("http://", lblURL); }

void FormVorlenda::openLink(const std::string &scheme, const AboutLabel &link)
{
    // The window stays open; a link that nothing can open fails silently.
    m_shell.execute({hWnd, "Open", scheme + link.Caption, "", m_program.directory(), kShowNormal});
}

}  // namespace trabadillo
