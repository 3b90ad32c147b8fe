// The desktop's modal windows as the game opens them, counted while one is open: the main
// window takes no event then, whatever its source.
#pragma once

#include "core/desktop/desktop.h"

namespace trabadillo {

class ModalWindows : public MessageBoxes, public AboutWindowHost {
public:
    ModalWindows(MessageBoxes &messageBoxes, AboutWindowHost &about);
    ModalWindows(const ModalWindows &) = delete;
    ModalWindows &operator=(const ModalWindows &) = delete;

    bool askYesNo(const std::string &question) override;
    void inform(const std::string &notice) override;
    void showAboutModal(const std::string &mainWindowCaption) override;

    bool isOpen() const { return m_open > 0; }

private:
    // Counts one window open for as long as it lives, however the window's call ends.
    class Showing {
    public:
        explicit Showing(int &open) : m_open(open) { ++m_open; }
        ~Showing() { --m_open; }
        Showing(const Showing &) = delete;
        Showing &operator=(const Showing &) = delete;

    private:
        int &m_open;
    };

    MessageBoxes &m_messageBoxes;
    AboutWindowHost &m_about;
    int m_open = 0;
};

}  // namespace trabadillo
