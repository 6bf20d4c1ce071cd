/*
 * Draws a display object from a texture that holds its rendered picture. draw() compares the
 * stored revision and matrix with the present ones, has refresh() render the object anew when they
 * no longer match, and places the texture, shifted by how far the object has moved since.
 */
#include "platform/display/render/RenderCache.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/render/FilterRunner.h"
#include "platform/display/render/Gpu.h"
#include "platform/display/render/GpuTexture.h"
#include "platform/display/render/Painter.h"

#include <algorithm>

namespace platform {

void RenderCache::draw(Painter& painter) {
    if (!isCurrent(painter))
        refresh(painter);
    if (!_texture)
        return;
    if (_object.cacheMode() == CacheMode::OPAQUE)
        painter.blendWith(BlendMode::NONE);
    const Matrix& matrix = painter.state().matrix;
    // Whole steps keep texels on pixels: a picture made at tx = 10.3 and drawn at 14.9 moves by 5.
    const Point moved{std::round(matrix.tx - _matrix.tx), std::round(matrix.ty - _matrix.ty)};
    painter.drawRendered(*_texture, _area.topLeft() + moved);

    // Within another kept picture, this one would only take up memory.
    if (painter.batch().target().texture != nullptr) {
        // The batch still points to the texture, so its quad has to be drawn before the release.
        painter.batch().flush();
        release();
    }
}

bool RenderCache::isCurrent(const Painter& painter) const {
    if (!_texture || !_texture->isResident() || _revision != _object.revision())
        return false;
    const Matrix& matrix = painter.state().matrix;
    // A cropped picture lacks what lay outside the viewport, so even a plain move makes it stale.
    if (_croppedTo)
        return matrix == _matrix && painter.viewport() == *_croppedTo;
    return matrix.a == _matrix.a && matrix.b == _matrix.b && matrix.c == _matrix.c && matrix.d == _matrix.d;
}

void RenderCache::refresh(Painter& painter) {
    release();
    FragmentFilter* filter = _object.filter().get();
    const double margin = filter ? filter->margin() : 0;
    _matrix = painter.state().matrix;
    _revision = _object.revision();
    // The margin leaves room for what the filter adds around the object, and rounding outwards
    // gives the texture whole dimensions.
    _area = _object.drawnBoundsUnder(_matrix).inflated(margin, margin).roundedOut();
    _croppedTo.reset();
    if (_object.cacheMode() == CacheMode::OPAQUE ||
        std::max(_area.width, _area.height) > painter.gpu().capabilities().maxTextureSize) {
        _croppedTo = painter.viewport();
        _area = _area.intersection(*_croppedTo);
    }
    // Without a texture, isCurrent() stays false and the next draw tries again.
    if (_area.isEmpty())
        return;

    const auto rendered =
        std::make_shared<GpuTexture>(static_cast<int>(_area.width), static_cast<int>(_area.height));
    painter.drawInto({rendered.get(), _area}, [&] { _object.render(painter); });
    _texture = filter ? FilterRunner(painter, _area).run(*filter, rendered) : rendered;
}

} // namespace platform
