#include "core/controls/scroll_bar.h"

#include <algorithm>
#include <utility>

namespace trabadillo {

void ScrollBar::setValue(int value)
{
    value = std::clamp(value, m_min, std::max(m_min, m_max));
    if (value == m_value)
        return;
    m_value = value;
    if (m_changeHandler)
        m_changeHandler();
}

// A range that no longer holds the value pulls the value inside, which is a change like any.
void ScrollBar::setMin(int min)
{
    m_min = min;
    setValue(m_value);
}

void ScrollBar::setMax(int max)
{
    m_max = max;
    setValue(m_value);
}

}  // namespace trabadillo
