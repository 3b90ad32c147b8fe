/*
 * Keeps each control once in a back-to-front vector, where moving one to either end leaves the
 * relative order of the others unchanged.
 */
#include "core/controls/stacking_order.h"

#include <algorithm>

namespace trabadillo {

StackingOrder::StackingOrder()
    : m_backToFront{kFondoBot, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}
{
}

void StackingOrder::bringToFront(int control)
{
    std::erase(m_backToFront, control);
    m_backToFront.push_back(control);
}

void StackingOrder::sendToBack(int control)
{
    std::erase(m_backToFront, control);
    m_backToFront.insert(m_backToFront.begin(), control);
}

}  // namespace trabadillo
