/*
 * Cuts a texture into three columns and three rows at the grid's edges and draws the nine cells
 * into the image's area. Source and target are both described by cuts: the outer slices are scaled
 * evenly, and the middle takes what remains.
 */
#include "platform/display/NineSliceImage.h"

#include "platform/display/render/Painter.h"

#include <algorithm>

namespace platform {

namespace {

// The four lines that bound the three slices along one axis.
using Cuts = std::array<double, 4>;

// Cuts of 0, 10, 20, 30 at scale 1 become 0, 10, 90, 100 for a length of 100. For a length of 10
// the factor drops to 10 / 20 = 0.5, giving 0, 5, 5, 10 with an empty middle.
Cuts stretched(const Cuts& cuts, double scale, double length) {
    const double head = cuts[1];
    const double tail = cuts[3] - cuts[2];
    const double fitting = head + tail > 0 ? std::min(scale, length / (head + tail)) : scale;
    return {0, head * fitting, length - tail * fitting, length};
}

Rectangle cell(const Cuts& columns, const Cuts& rows, std::size_t column, std::size_t row) {
    return Rectangle::fromEdges(columns[column], rows[row], columns[column + 1], rows[row + 1]);
}

} // namespace

// The grid is cropped through this->texture() because the parameter of that name has been moved
// from.
NineSliceImage::NineSliceImage(std::shared_ptr<Texture> texture, const Rectangle& grid, double textureScale)
    : TextureFill(std::move(texture), textureScale),
      _grid(grid.intersection({0, 0, this->texture()->width(), this->texture()->height()})) {}

void NineSliceImage::render(Painter& painter) {
    const Cuts sourceColumns{0, _grid.left(), _grid.right(), texture()->width()};
    const Cuts sourceRows{0, _grid.top(), _grid.bottom(), texture()->height()};
    const Cuts columns = stretched(sourceColumns, textureScale(), area().width);
    const Cuts rows = stretched(sourceRows, textureScale(), area().height);
    const Matrix toPixels = Matrix::scaling(texture()->scale(), texture()->scale());
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            painter.drawTexturePart(*texture(),
                                    toPixels.transformBounds(cell(sourceColumns, sourceRows, column, row)),
                                    cell(columns, rows, column, row), color(), Painter::Edges::JOINED);
        }
    }
}

} // namespace platform
