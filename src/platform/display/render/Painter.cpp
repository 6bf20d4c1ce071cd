/*
 * Turns rectangles and textures into quads for the batch, under a current state of matrix, clip,
 * alpha and blend mode. beginFrame() resets that state and clears the screen, the drawing calls
 * add quads, and endFrame() flushes them. Whatever lies outside the clip is dropped early.
 * Textures go through drawTexturePart(), which loads the storage and decides on mipmaps and exact
 * pixels, then through addQuad(), which treats the edges. drawInto() lends the same machinery to a
 * texture and afterwards puts the former target back.
 */
#include "platform/display/render/Painter.h"

#include "platform/display/Texture.h"
#include "platform/display/render/Gpu.h"
#include "platform/display/render/GpuTexture.h"
#include "platform/graphics/Picture.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

using Corners = QuadBatch::Corners;

constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr Rectangle WHOLE_TEXTURE{0, 0, 1, 1};
// Below this many pixels to a texel, linear filtering alone starts to skip texels.
constexpr double MIPMAP_BELOW = 0.6;
constexpr double TOLERANCE = 1e-4;

bool isUpright(const Matrix& m) {
    // True for turns by 0, 90, 180 or 270 degrees, mirrored or scaled as well: either b and c
    // vanish or a and d do.
    return std::abs(m.b) + std::abs(m.c) < TOLERANCE || std::abs(m.a) + std::abs(m.d) < TOLERANCE;
}

// The tolerance makes an edge that two pieces share round the same way for both.
double wholePixel(double position) {
    // Take one edge computed as 10.49995 and as 10.50003: plain rounding would give 10 and 11, but
    // with the tolerance both become 11.
    return std::round(position + TOLERANCE);
}

Corners cornersOf(const Matrix& matrix, const Rectangle& area, const Rectangle& coordinates,
                  const QuadBatch::Color& color, bool onWholePixels = false) {
    const auto vertex = [&](double x, double y, double u, double v) {
        Point point = matrix.transformPoint({x, y});
        if (onWholePixels)
            point = {wholePixel(point.x), wholePixel(point.y)};
        return QuadBatch::Vertex{static_cast<float>(point.x), static_cast<float>(point.y),
                                 static_cast<float>(u), static_cast<float>(v), color};
    };
    // The order is top left, top right, bottom left, bottom right. The side indices in addQuad()
    // rely on it.
    return {vertex(area.left(), area.top(), coordinates.left(), coordinates.top()),
            vertex(area.right(), area.top(), coordinates.right(), coordinates.top()),
            vertex(area.left(), area.bottom(), coordinates.left(), coordinates.bottom()),
            vertex(area.right(), area.bottom(), coordinates.right(), coordinates.bottom())};
}

// Keeps the filter's reach within a sub-texture, so that nothing of its neighbours shows.
Rectangle awayFromNeighbours(const Rectangle& texels, const Texture& texture) {
    // When the region is the whole storage there are no neighbours, and the texture's clamping
    // takes care of its edges.
    if (texture.region() == texture.storage().bounds())
        return texels;
    // Linear filtering reaches half a texel to each side. In a region from 64 to 96, coordinates
    // are held between 64.5 and 95.5, so texels 63 and 96 are not touched.
    const Rectangle inner = texture.region().inflated(-0.5, -0.5);
    const auto x = [&inner](double value) { return std::min(std::max(value, inner.left()), inner.right()); };
    const auto y = [&inner](double value) { return std::min(std::max(value, inner.top()), inner.bottom()); };
    return Rectangle::fromEdges(x(texels.left()), y(texels.top()), x(texels.right()), y(texels.bottom()));
}

} // namespace

void Painter::beginFrame(const Rectangle& screen, const Rectangle& viewport, std::uint32_t color) {
    _viewport = viewport.intersection(screen);
    // Reset first, because vertexColor() below applies the state's alpha and blend mode to the
    // clearing colours.
    _state = {};
    _state.clip = _viewport;
    // Reads whichever framebuffer is bound, so it has to come before the batch is given a target.
    _gpu.adoptScreen();
    _batch.setTarget({nullptr, screen});
    // Discards the count so far, so that endFrame() reports this frame's calls alone.
    _batch.takeDrawCalls();
    // Paints the margins around a smaller viewport black.
    if (_viewport != screen)
        _batch.clear(screen, vertexColor(0x000000));
    _batch.clear(_viewport, vertexColor(color));
}

void Painter::endFrame() {
    _batch.flush();
    _drawCalls = _batch.takeDrawCalls();
}

Point Painter::pixelsPerUnit() const {
    const Matrix& m = _state.matrix;
    // The lengths of the transformed unit vectors, so rotation does not matter: a quarter turn at
    // scale 2 has a = 0 and b = 2, which still gives 2.
    return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
}

void Painter::blendWith(BlendMode mode) {
    if (mode != BlendMode::INHERIT)
        _state.blendMode = mode;
}

void Painter::clipTo(const Rectangle& area) {
    // The clip is an upright box, so a rotated area clips to its bounds. Intersecting means that a
    // nested clip can only shrink it, and the rounding matches that of joined quads.
    const Rectangle box = _state.matrix.transformBounds(area);
    _state.clip = _state.clip.intersection(Rectangle::fromEdges(
        wholePixel(box.left()), wholePixel(box.top()), wholePixel(box.right()), wholePixel(box.bottom())));
}

bool Painter::reaches(const Rectangle& area) const {
    return _state.clip.intersects(_state.matrix.transformBounds(area));
}

void Painter::fillRectangle(const Rectangle& area, std::uint32_t color) {
    if (reaches(area))
        addQuad(materialFor(nullptr), area, {}, color, Edges::SMOOTH);
}

void Painter::drawTexture(const Texture& texture, const Rectangle& area, std::uint32_t color, Edges edges) {
    drawTexturePart(texture, {0, 0, texture.region().width, texture.region().height}, area, color, edges);
}

void Painter::drawTexturePart(const Texture& texture, const Rectangle& part, const Rectangle& area,
                              std::uint32_t color, Edges edges) {
    GpuTexture& storage = texture.storage();
    // An empty part must be turned away before its sides become divisors below.
    if (part.isEmpty() || !reaches(area))
        return;
    const Point unit = pixelsPerUnit();
    // Pixels per texel. A part 100 texels wide, drawn 25 units wide at scale 2, has a zoom of 0.5,
    // which is below the limit and calls for mipmaps.
    const Point zoom{unit.x * area.width / part.width, unit.y * area.height / part.height};
    const bool wantsMipmaps = _state.usesMipmaps && std::min(zoom.x, zoom.y) < MIPMAP_BELOW;
    if (!storage.makeResident(wantsMipmaps))
        return;

    // A picture at its own size is shown texel for pixel, wherever it stands.
    const bool isExact = isUpright(_state.matrix) && (zoom - Point{1, 1}).length() < TOLERANCE;
    // The part is relative to the region. With the region at 64 and the part at 8, it starts at
    // texel 72, or at coordinate 0.28125 in a storage 256 wide.
    const Rectangle texels = part.translated(texture.region().x, texture.region().y);
    const Matrix toCoordinates = Matrix::scaling(1.0 / storage.width(), 1.0 / storage.height());
    // An exact picture keeps its full texel range, since pulling the coordinates in would shift
    // them off the pixels and blur it. JOINED also puts its corners on whole pixels.
    addQuad(materialFor(&storage, wantsMipmaps ? Sampling::SMOOTH : Sampling::LINEAR), area,
            toCoordinates.transformBounds(isExact ? texels : awayFromNeighbours(texels, texture)), color,
            isExact ? Edges::JOINED : edges);
}

void Painter::addQuad(const QuadBatch::Material& material, const Rectangle& area,
                      const Rectangle& coordinates, std::uint32_t color, Edges edges) {
    const Matrix& matrix = _state.matrix;
    const bool upright = isUpright(matrix);
    const Point unit = pixelsPerUnit();
    // Half a pixel in from each edge, converted to units: at scale 2 that is 0.25 units.
    const Rectangle core = area.inflated(-0.5 / unit.x, -0.5 / unit.y);
    // One plain quad does when edges follow the pixel grid, when no smoothing is asked for, when a
    // fading rim could not blend, or when the area is too thin to hold a core.
    if (upright || edges != Edges::SMOOTH || !material.blends || core.isEmpty()) {
        _batch.add(material, cornersOf(matrix, area, coordinates, vertexColor(color),
                                       upright && edges == Edges::JOINED));
        return;
    }

    // A rim, one pixel wide and fading to nothing, takes the steps out of slanted edges.
    static constexpr std::array<std::pair<std::size_t, std::size_t>, 4> SIDES{
        {{0, 1}, {1, 3}, {3, 2}, {2, 0}}};
    const Corners inner = cornersOf(matrix, core, coordinates, vertexColor(color));
    // Half a pixel outside and with no colour at all. It shares the core's texture coordinates, so
    // the rim stretches the picture's border outwards instead of sampling beyond it.
    const Corners outer = cornersOf(matrix, area.inflated(0.5 / unit.x, 0.5 / unit.y), coordinates, {});
    _batch.add(material, inner);
    for (const auto& [from, to] : SIDES)
        _batch.add(material, {outer[from], outer[to], inner[from], inner[to]});
}

void Painter::drawInto(const RenderTarget& target, const std::function<void()>& draw) {
    // Quads already waiting belong to the former target.
    _batch.flush();
    const Scope scope(*this);
    const RenderTarget former = _batch.target();
    // The matrix carries over, but the other settings return to their defaults, and the clip
    // becomes the whole target instead of the screen's.
    _state = {.matrix = _state.matrix, .clip = target.area};
    _batch.setTarget(target);
    try {
        // A newly made render target has undefined content.
        _batch.clear(target.area, {});
        draw();
        // Has to happen before the former target returns, or the last quads would land there.
        _batch.flush();
    } catch (...) {
        _batch.setTarget(former);
        throw;
    }
    _batch.setTarget(former);
}

void Painter::drawRendered(GpuTexture& texture, Point corner) {
    QuadBatch::Material material = materialFor(&texture);
    // At full alpha and without adding, the white vertices are 255 in each channel and leave the
    // texels as they are.
    material.copies = _state.alpha == 1 && _state.blendMode != BlendMode::ADD;
    // The texture already consists of the target's pixels, so the current matrix must not be
    // applied a second time.
    const Matrix placement = Matrix::translation(corner.x, corner.y);
    _batch.add(material, cornersOf(placement, texture.bounds(), WHOLE_TEXTURE, vertexColor(WHITE)));
}

QuadBatch::Material Painter::materialFor(GpuTexture* texture, Sampling sampling) const {
    // What fades has to blend, whatever its mode.
    const bool blends = _state.blendMode != BlendMode::NONE || _state.alpha < 1;
    return {.texture = texture, .sampling = sampling, .blends = blends, .clip = _state.clip};
}

QuadBatch::Color Painter::vertexColor(std::uint32_t color) const {
    const auto faded = [this](unsigned channel) {
        // Colours are premultiplied: 0xFF8000 at alpha 0.5 becomes 128, 64, 0 with coverage 128,
        // because 127.5 rounds up.
        return static_cast<std::uint8_t>(std::lround(channel * _state.alpha));
    };
    // A premultiplied colour that covers nothing is added, so additive quads need no batch of their own.
    const unsigned coverage = _state.blendMode == BlendMode::ADD ? 0 : 255;
    return {faded(redOf(color)), faded(greenOf(color)), faded(blueOf(color)), faded(coverage)};
}

} // namespace platform
