#pragma once

#include "platform/controls/Skin.h"

namespace platform {

// The bar of a slider, switch or progress bar. Both of its skins span its whole length; one shows to the
// left of a dividing point and the other to the right.
class Track : public Control {
public:
    // In the theme's look.
    Track();
    Track(std::shared_ptr<Skin> left, std::shared_ptr<Skin> right);

    // In pixels from the left end.
    void setDivide(double x);
    void setPressed(bool isPressed);

private:
    void layOut() override;

    std::shared_ptr<Skin> _left;
    std::shared_ptr<Skin> _right;
    double _divide = 0;
};

} // namespace platform
