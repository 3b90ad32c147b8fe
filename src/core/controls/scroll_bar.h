// A horizontal scrollbar's range and value. Setting a new value runs the change handler at
// once, nested in the code that set it, and not at all when the value stays the same.
#pragma once

#include <functional>

#include "core/controls/controls.h"

namespace trabadillo {

class ScrollBar : public Placement {
public:
    explicit ScrollBar(Placement placement) : Placement(placement) {}
    // Who hears of a change: the window's own handler, set once when the window is made.
    void setChangeHandler(std::function<void()> handler) { m_changeHandler = std::move(handler); }

    int Value() const { return m_value; }
    int Min() const { return m_min; }
    int Max() const { return m_max; }
    void setValue(int value);
    void setMin(int min);
    void setMax(int max);

    // A click on an arrow or in the trough, or an arrow or page key, moves one step.
    static constexpr int SmallChange = 1;
    static constexpr int LargeChange = 1;

    bool Enabled = true;

private:
    std::function<void()> m_changeHandler;
    int m_min = 0;
    int m_max = 32767;
    int m_value = 0;
};

}  // namespace trabadillo
