/*
 * Covers the area with copies of the texture, row by row, and crops those that reach past its
 * edges.
 */
#include "platform/display/TiledImage.h"

#include "platform/display/render/Painter.h"

namespace platform {

TiledImage::TiledImage(std::shared_ptr<Texture> texture, double tileScale)
    : TextureFill(std::move(texture), tileScale) {}

void TiledImage::render(Painter& painter) {
    const Point tile{texture()->width() * textureScale(), texture()->height() * textureScale()};
    // A tile without size would never advance the loops below. The negation also catches NaN.
    if (!(tile.x > 0 && tile.y > 0))
        return;
    const double texelsPerUnit = texture()->scale() / textureScale();
    for (int row = 0; row * tile.y < area().height; ++row) {
        for (int column = 0; column * tile.x < area().width; ++column) {
            const Rectangle piece =
                Rectangle{column * tile.x, row * tile.y, tile.x, tile.y}.intersection(area());
            // The part shrinks with the piece, so edge tiles are cropped, not squeezed: at 2
            // texels per unit, a piece 30 wide shows 60 texels.
            const Rectangle part{0, 0, piece.width * texelsPerUnit, piece.height * texelsPerUnit};
            painter.drawTexturePart(*texture(), part, piece, color(), Painter::Edges::JOINED);
        }
    }
}

} // namespace platform
