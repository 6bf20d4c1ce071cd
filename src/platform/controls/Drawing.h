#pragma once

#include "platform/display/DisplayObject.h"

#include <functional>

namespace platform {

class Picture;
class Texture;

// A picture that is painted for its exact size when it is first shown, and again after a change of size.
// It lands on whole pixels, so its edges are crisp. Skins and scrolling texts are made of these.
class Drawing : public DisplayObject {
public:
    // Paints into a transparent picture that reaches `margin` pixels beyond the drawing on every side.
    using Paint = std::function<void(Picture&)>;

    explicit Drawing(Paint paint, int margin = 0);

    void setWidth(double width) override { resize({width, _size.y}); }
    void setHeight(double height) override { resize({_size.x, height}); }
    Rectangle boundsUnder(const Matrix& matrix) const override;

protected:
    void onDispose() override;
    void render(Painter& painter) override;
    Rectangle drawnBoundsUnder(const Matrix& matrix) const override;

private:
    void resize(Point size);
    Rectangle pictureArea() const;

    Paint _paint;
    int _margin;
    Point _size;
    std::shared_ptr<Texture> _texture;
};

} // namespace platform
