#pragma once

#include "platform/controls/Control.h"

namespace platform {

// The base of the controls that show a number within a range. It keeps the value in the range and on its
// steps, and dispatches Event::CHANGE whenever the value changes, for whatever reason.
class RangeControl : public Control {
public:
    double value() const { return _value; }
    void setValue(double value);

    double minimum() const { return _minimum; }
    void setMinimum(double minimum);
    double maximum() const { return _maximum; }
    void setMaximum(double maximum);

protected:
    // The range starts at 0. With a step of 0, any value in it is allowed.
    RangeControl(double maximum, double step) : _maximum(maximum), _step(step) {}

    // Where the value lies in the range, from 0 to 1.
    double fraction() const;

private:
    double _minimum = 0;
    double _maximum;
    double _step;
    double _value = 0;
};

} // namespace platform
