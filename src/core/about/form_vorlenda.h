// The about window, also the splash: the game's title and icon, its makers, two links and the
// terms of distribution. A click anywhere but on a link, or a typed key, closes it.
#pragma once

#include <cstdint>
#include <string>

#include "core/main_window/controls.h"
#include "core/main_window/desktop.h"

namespace trabadillo {

struct FontSpec {
    std::string Name;  // empty: the window's default font
    double Size = 0;
};

struct AboutLabel : Label {
    std::uint32_t ForeColor = 0;  // &H00BBGGRR&
    FontSpec Font;
    bool FontUnderline = false;
    bool Centred = false;
    bool WordWrap = false;
};

inline constexpr int kAboutWidth = 4260;
inline constexpr int kAboutHeight = 6300;

class FormVorlenda {
public:
    FormVorlenda(Shell &shell, const Program &program, const std::string &mainWindowCaption);
    FormVorlenda(const FormVorlenda &) = delete;
    FormVorlenda &operator=(const FormVorlenda &) = delete;

    void Form_Activate();
    void Form_Click();
    void Form_KeyPress(int KeyAscii);
    void Form_MouseMove();
    void lblClick_Click();
    void lblCreadoPor_Click();
    void lblTitulo_Click();
    void lblTexWeb_Click();
    void lblTexEmail_Click();
    void lblTexto_Click();
    void imgIcono_Click();
    void imgLogo_Click();
    void lblMail_MouseMove();
    void lblURL_MouseMove();
    void lblMail_Click();
    void lblURL_Click();

    bool isUnloaded() const { return m_unloaded; }

    AboutLabel lblClick;
    Shape shpMarco;
    Image imgLogo;
    AboutLabel lblCreadoPor;
    Image imgIcono;
    AboutLabel lblURL;
    AboutLabel lblMail;
    AboutLabel lblTitulo;
    AboutLabel lblTexWeb;
    AboutLabel lblTexEmail;
    AboutLabel lblTexto;

    // Activation puts the main window's icon on imgIcono and on this window.
    bool ShowsMainWindowIcon = false;
    std::uintptr_t hWnd = 0;  // this window's handle, the owner of the shell's windows

private:
    void Unload() { m_unloaded = true; }
    void openLink(const std::string &scheme, const AboutLabel &link);

    Shell &m_shell;
    const Program &m_program;
    const std::string &m_mainWindowCaption;
    bool m_unloaded = false;
};

}  // namespace trabadillo
