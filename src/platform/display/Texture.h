#pragma once

#include "platform/graphics/Rectangle.h"
#include "platform/graphics/Strips.h"

#include <functional>
#include <memory>

namespace platform {

class GpuTexture;

// Makes a texture's picture whenever the GPU lacks it, as after a lost context.
using PictureSource = std::function<Picture()>;

// A picture on the GPU, or a region of one. Whoever shows it shares it, and the GPU memory goes with the
// last reference or with dispose(). Its scale is the number of pixels to a nominal unit: width() and
// height() are nominal, so a texture of scale 2 lays out like one of half the pixels.
class Texture {
public:
    // Keeps the picture in main memory, to restore the texture from it.
    static std::shared_ptr<Texture> fromPicture(Picture picture, double scale = 1);
    // Keeps no copy of the picture. The source is called at once for the first; what it throws is passed on.
    static std::shared_ptr<Texture> fromSource(PictureSource source, double scale = 1);
    // The same for a picture of a known size in pixels. Rows below that height are left out.
    static std::shared_ptr<Texture> fromStrips(double width, double height, const StripSource& source);
    // The same, but it takes neither time nor memory until it is first drawn.
    static std::shared_ptr<Texture> onDemand(double width, double height, StripSource source);

    Texture(std::shared_ptr<GpuTexture> storage, const Rectangle& region, double scale);

    // Regions are in pixels, from this texture's top-left corner. A sub-texture has to lie within it.
    bool holds(const Rectangle& region) const;
    std::shared_ptr<Texture> subTexture(const Rectangle& region) const { return subTexture(region, _scale); }
    std::shared_ptr<Texture> subTexture(const Rectangle& region, double scale) const;

    double width() const { return _region.width / _scale; }
    double height() const { return _region.height / _scale; }
    double scale() const { return _scale; }
    // Where the texture lies on the whole GPU picture, in pixels.
    const Rectangle& region() const { return _region; }
    // From coordinates that run from 0 to 1 across this texture to those of the whole GPU picture.
    Point mapCoordinates(Point coordinates) const;

    // Releases the GPU picture at once; it and its sub-textures draw nothing from then on.
    // Disposing a sub-texture does nothing.
    void dispose();
    bool isDisposed() const;

    GpuTexture& storage() const { return *_storage; }

private:
    std::shared_ptr<GpuTexture> _storage;
    Rectangle _region;
    double _scale;
    bool _isSubTexture = false;
};

// Hands the texture on, and throws an Error when it is null.
std::shared_ptr<Texture> requireTexture(std::shared_ptr<Texture> texture);

} // namespace platform
