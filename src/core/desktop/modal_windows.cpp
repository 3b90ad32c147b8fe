/*
 * Each call raises the open count through a Showing, then forwards to the wrapped boxes or about
 * window.
 */
#include "core/desktop/modal_windows.h"

namespace trabadillo {

ModalWindows::ModalWindows(MessageBoxes &messageBoxes, AboutWindowHost &about)
    : m_messageBoxes(messageBoxes)
    , m_about(about)
{
}

bool ModalWindows::askYesNo(const std::string &question)
{
    const Showing showing(m_open);
    // The answer is obtained before showing is destroyed, so the count covers the wait.
    return m_messageBoxes.askYesNo(question);
}

void ModalWindows::inform(const std::string &notice)
{
    const Showing showing(m_open);
    m_messageBoxes.inform(notice);
}

void ModalWindows::showAboutModal(const std::string &mainWindowCaption)
{
    const Showing showing(m_open);
    m_about.showAboutModal(mainWindowCaption);
}

}  // namespace trabadillo
