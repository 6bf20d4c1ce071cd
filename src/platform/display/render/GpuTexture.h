#pragma once

#include "platform/display/render/Sampling.h"
#include "platform/graphics/Rectangle.h"
#include "platform/graphics/Strips.h"

#include <cstddef>

namespace platform {

// One GL texture, shared by the Texture objects that show regions of it. With a source it can always be
// drawn, since it is loaded again whenever it is not resident. Without one it is a render target, whose
// content goes with its context.
class GpuTexture {
public:
    // Not resident yet. Throws an Error when the size is empty.
    GpuTexture(int width, int height, StripSource source);
    // A render target, with undefined content.
    GpuTexture(int width, int height);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    int width() const { return _width; }
    int height() const { return _height; }
    Rectangle bounds() const { return {0, 0, static_cast<double>(_width), static_cast<double>(_height)}; }
    std::size_t bytes() const;

    bool isResident() const { return _name != 0; }
    // False when there is nothing to draw. Mipmaps are made from the source's picture: whenever that
    // has to be fetched anyway, and else once they are asked for.
    bool makeResident(bool withMipmaps = false);
    // Makes it resident with a picture that is at hand. Throws an Error when that is too large for the GPU,
    // or does not fill the texture.
    void upload(const StripSource& picture);
    void bind(int unit, Sampling sampling);

    void dispose();
    bool isDisposed() const { return !_source && !isResident(); }

private:
    friend class Gpu;

    bool canHaveMipmaps() const;
    void create(unsigned format);
    void fill(const StripSource& picture);
    void evict();
    void forget();

    int _width;
    int _height;
    StripSource _source;
    unsigned _name = 0;
    int _minFilter = 0;
    bool _hasMipmaps = false;
};

} // namespace platform
