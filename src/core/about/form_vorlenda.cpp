/*
 * Answers the about window's events by changing its own fields and, for the two links, by asking
 * the shell to open an address. Closing only sets the flag behind isUnloaded(), so the object
 * itself lives on. Activation takes over the main window's caption, and pointer movements decide
 * which link is underlined.
 */
#include "core/about/form_vorlenda.h"

#include <utility>

namespace trabadillo {

FormVorlenda::FormVorlenda(Shell &shell, const Program &program, std::string mainWindowCaption)
    : m_shell(shell)
    , m_program(program)
    , m_mainWindowCaption(std::move(mainWindowCaption))
{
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

// Clears the other link as well, since the pointer can pass between them without crossing the bare
// window.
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

// The caption is both the text shown and the address opened, so rewording it changes the target.
void FormVorlenda::lblMail_Click() { openLink("mailto:", lblMail); }
void FormVorlenda::lblURL_Click() { openLink("http://", lblURL); }

void FormVorlenda::openLink(const std::string &scheme, const AboutLabel &link)
{
    // The window stays open; a link that nothing can open fails silently.
    m_shell.execute({hWnd, "Open", scheme + link.Caption, "", m_program.directory(), kShowNormal});
}

}  // namespace trabadillo
