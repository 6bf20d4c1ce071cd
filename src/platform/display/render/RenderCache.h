#pragma once

#include "platform/graphics/Matrix.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

class DisplayObject;
class GpuTexture;
class Painter;

// The rendered, and perhaps filtered, picture of a display object, which owns it. The picture is made
// again when the object's content, scale or rotation changes; moving and fading reuse it.
class RenderCache {
public:
    explicit RenderCache(DisplayObject& object) : _object(object) {}

    // The painter's state is the object's own.
    void draw(Painter& painter);
    void release() { _texture.reset(); }

private:
    bool isCurrent(const Painter& painter) const;
    void refresh(Painter& painter);

    DisplayObject& _object;
    std::shared_ptr<GpuTexture> _texture;
    // How things stood when the texture was rendered.
    Rectangle _area;
    Matrix _matrix;
    std::uint64_t _revision = 0;
    std::optional<Rectangle> _croppedTo;
};

} // namespace platform
