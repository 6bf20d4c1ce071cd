#pragma once

#include "platform/display/TextureFill.h"

namespace platform {

// Repeats a texture, which may be part of an atlas, from its top-left corner over its whole size.
class TiledImage : public TextureFill {
public:
    explicit TiledImage(std::shared_ptr<Texture> texture, double tileScale = 1);

protected:
    void render(Painter& painter) override;
};

} // namespace platform
