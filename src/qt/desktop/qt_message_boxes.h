// Modal message boxes with Qt, every button text set in Spanish whatever the desktop theme.
#pragma once

#include <functional>

#include <QPointer>
#include <QWidget>

#include "core/desktop/desktop.h"

namespace trabadillo {

class QtMessageBoxes : public MessageBoxes {
public:
    QtMessageBoxes() = default;
    QtMessageBoxes(const QtMessageBoxes &) = delete;
    QtMessageBoxes &operator=(const QtMessageBoxes &) = delete;

    void setOwner(QWidget *owner) { m_owner = owner; }
    // Runs before a box opens, so that the window shows what the game holds while it waits.
    void setBeforeModal(std::function<void()> hook) { m_beforeModal = std::move(hook); }

    bool askYesNo(const std::string &question) override;
    void inform(const std::string &notice) override;

private:
    void beforeOpening();
    void giveTheKeysBack();

    QPointer<QWidget> m_owner;
    std::function<void()> m_beforeModal;
};

}  // namespace trabadillo
