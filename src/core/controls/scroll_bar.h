// A horizontal scrollbar's range and value, a plain value: the window that owns it runs its
// change handler when a setter reports that the value changed.
#pragma once

#include "core/controls/controls.h"

namespace trabadillo {

class ScrollBar : public Placement {
public:
    explicit ScrollBar(Placement placement) : Placement(placement) {}
    bool operator==(const ScrollBar &) const = default;

    int Value() const { return m_value; }
    int Min() const { return m_min; }
    int Max() const { return m_max; }
    // Each returns true when the value changed: a new value, or one the new range pulled in.
    [[nodiscard]] bool setValue(int value);
    [[nodiscard]] bool setMin(int min);
    [[nodiscard]] bool setMax(int max);

    // A click on an arrow or in the trough, or an arrow or page key, moves one step.
    static constexpr int SmallChange = 1;
    static constexpr int LargeChange = 1;

    bool Enabled = true;

private:
    int m_min = 0;
    int m_max = 32767;
    int m_value = 0;
};

}  // namespace trabadillo
