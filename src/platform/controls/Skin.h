#pragma once

#include "platform/controls/Control.h"

namespace platform {

class Texture;

// The look of one part of a control, normal and pressed, stretched to whatever size the control gives it.
// Without a pressed look the normal one stays. A skin belongs to one control.
class Skin : public Control {
public:
    explicit Skin(std::shared_ptr<DisplayObject> up, std::shared_ptr<DisplayObject> down = nullptr);

    static std::shared_ptr<Skin> fromTextures(std::shared_ptr<Texture> up,
                                              std::shared_ptr<Texture> down = nullptr);

    // Width over height of the unstretched picture; 1 for a look without a size of its own.
    double aspectRatio() const { return _naturalSize.y > 0 ? _naturalSize.x / _naturalSize.y : 1; }
    void setPressed(bool isPressed);

private:
    Point measure() const override { return _naturalSize; }
    void layOut() override;

    std::shared_ptr<DisplayObject> _up;
    std::shared_ptr<DisplayObject> _down;
    Point _naturalSize;
};

} // namespace platform
