// The about window, also the splash: the game's title and icon, its makers, two links and the
// terms of distribution. A click anywhere but on a link, or a typed key, closes it.
#pragma once

#include <cstdint>
#include <string>

#include "core/texts/game_texts.h"
#include "core/controls/controls.h"
#include "core/desktop/desktop.h"

namespace trabadillo {

struct FontChoice {
    std::string Name;  // empty: the window's default font
    double Size = 0;
};

struct AboutLabel : Label {
    std::uint32_t ForeColor = 0;  // &H00BBGGRR&
    FontChoice Font{};
    bool FontUnderline = false;
    bool Centred = false;
    bool WordWrap = false;
};

// The label with its text centred in its box, or wrapped at the box's width.
inline AboutLabel centred(AboutLabel label)
{
    label.Centred = true;
    return label;
}
inline AboutLabel wrapped(AboutLabel label)
{
    label.WordWrap = true;
    return label;
}

inline constexpr int kAboutWidth = 4260;
inline constexpr int kAboutHeight = 6300;

inline constexpr std::uint32_t kAboutWhite = 0x00FFFFFF;
inline constexpr std::uint32_t kAboutSilver = 0x00C0C0C0;
inline constexpr std::uint32_t kAboutLinkBlue = 0x00FF9933;
inline constexpr std::uint32_t kAboutPaleYellow = 0x00C0FFFF;
inline const FontChoice kLinkFont{"Arial", 9.75};

class FormVorlenda {
public:
    FormVorlenda(Shell &shell, const Program &program, std::string mainWindowCaption);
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

    AboutLabel lblClick = centred({{{2805, 5955, 1320, 210}, kAboutCloseHint}, kAboutPaleYellow});
    Shape shpMarco{{0, 0, kAboutWidth, kAboutHeight}};
    Image imgLogo{{405, 810, 3450, 3435}};
    AboutLabel lblCreadoPor{{{956, 480, 2295, 255}, kAboutCredit}, kAboutWhite};
    Image imgIcono{{349, 180, 480, 480}};
    AboutLabel lblURL{{{1635, 4605, 1485, 240}, kAboutWebAddress}, kAboutLinkBlue, kLinkFont};
    AboutLabel lblMail{{{1605, 4350, 1575, 240}, kAboutMailAddress}, kAboutLinkBlue, kLinkFont};
    AboutLabel lblTitulo{{{956, 180, 2955, 375}, kMainWindowCaption}, kAboutWhite, {"Arial Black", 12}};
    AboutLabel lblTexWeb{{{1095, 4635, 615, 255}, kAboutWebCaption}, kAboutSilver};
    AboutLabel lblTexEmail{{{1080, 4365, 735, 255}, kAboutMailCaption}, kAboutSilver};
    AboutLabel lblTexto = wrapped({{{240, 4980, 4185, 1005}, kAboutTerms}, kAboutSilver, {"Arial", 9}});

    // Activation puts the main window's icon on imgIcono and on this window.
    bool ShowsMainWindowIcon = false;
    std::uintptr_t hWnd = 0;  // this window's handle, the owner of the shell's windows

private:
    void Unload() { m_unloaded = true; }
    void openLink(const std::string &scheme, const AboutLabel &link);

    Shell &m_shell;
    const Program &m_program;
    std::string m_mainWindowCaption;
    bool m_unloaded = false;
};

}  // namespace trabadillo
