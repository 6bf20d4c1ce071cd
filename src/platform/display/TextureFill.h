#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace platform {

// The base of the images that fill an area of any size from one texture. Setting the width or height
// changes that area, not the scale. The area starts as the texture's size times the texture scale.
class TextureFill : public Quad {
public:
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    // How much the texture is enlarged where it is not stretched.
    double textureScale() const { return _textureScale; }

    void setWidth(double width) override { resizeArea(width, area().height); }
    void setHeight(double height) override { resizeArea(area().width, height); }

protected:
    TextureFill(std::shared_ptr<Texture> texture, double textureScale);

private:
    std::shared_ptr<Texture> _texture;
    double _textureScale;
};

} // namespace platform
