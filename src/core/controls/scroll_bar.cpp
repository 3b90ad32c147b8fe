#include "core/controls/scroll_bar.h"

#include <algorithm>

namespace trabadillo {

bool ScrollBar::setValue(int value)
{
    value = std::clamp(value, m_min, std::max(m_min, m_max));
    if (value == m_value)
        return false;
    m_value = value;
    return true;
}

// A range that no longer holds the value pulls the value inside, which is a change like any.
bool ScrollBar::setMin(int min)
{
    m_min = min;
    return setValue(m_value);
}

bool ScrollBar::setMax(int max)
{
    m_max = max;
    return setValue(m_value);
}

}  // namespace trabadillo
