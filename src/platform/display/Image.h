#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace platform {

// Shows a texture at its nominal size, tinted by color(). A null texture throws an Error.
class Image : public Quad {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    // The image takes the new texture's size and keeps its scale and pivot.
    void setTexture(std::shared_ptr<Texture> texture);

protected:
    void render(Painter& painter) override;

private:
    std::shared_ptr<Texture> _texture;
};

} // namespace platform
