#include "platform/controls/RangeControl.h"

#include <algorithm>
#include <utility>

namespace platform {

void RangeControl::setValue(double value) {
    if (_step > 0)
        value = _minimum + std::round((value - _minimum) / _step) * _step;
    // In this order a value that is not a number becomes the minimum.
    const double previous = std::exchange(_value, std::max(_minimum, std::min(value, _maximum)));
    refresh();
    if (_value != previous)
        dispatchEvent(Event(Event::CHANGE));
}

void RangeControl::setMinimum(double minimum) {
    _minimum = minimum;
    setValue(_value);
}

void RangeControl::setMaximum(double maximum) {
    _maximum = maximum;
    setValue(_value);
}

double RangeControl::fraction() const {
    return _maximum > _minimum ? (_value - _minimum) / (_maximum - _minimum) : 0;
}

} // namespace platform
