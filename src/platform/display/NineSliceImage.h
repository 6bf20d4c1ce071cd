#pragma once

#include "platform/display/TextureFill.h"

namespace platform {

// Stretches the centre of a texture and keeps its corners, which shrink only when they do not fit.
class NineSliceImage : public TextureFill {
public:
    // The grid is the stretchable centre, in the texture's nominal units.
    NineSliceImage(std::shared_ptr<Texture> texture, const Rectangle& grid, double textureScale = 1);

protected:
    void render(Painter& painter) override;

private:
    Rectangle _grid;
};

} // namespace platform
