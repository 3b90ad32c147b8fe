// The front-to-back order of the board's buttons: the ten pieces and the black background
// button of edit mode. Clicks and drops reach the front-most button under the pointer.
#pragma once

#include <vector>

namespace trabadillo {

inline constexpr int kFondoBot = 10;  // the background button's place beside piece indexes 0..9

class StackingOrder {
public:
    StackingOrder();

    void bringToFront(int control);
    void sendToBack(int control);
    const std::vector<int> &backToFront() const { return m_backToFront; }
    bool operator==(const StackingOrder &) const = default;

private:
    std::vector<int> m_backToFront;
};

}  // namespace trabadillo
