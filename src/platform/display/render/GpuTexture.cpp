/*
 * Moves pictures into GL textures and out again. makeResident() drops what is there and uploads
 * from the source: create() makes the name and reserves the base level, then fill() writes it
 * strip by strip and builds the mipmaps. A non-zero _name means that the texture is resident and
 * listed in the current Gpu; create() establishes both and forget() ends both. Since the Gpu
 * evicts its textures when it goes, a resident one can count on Gpu::current().
 */
#include "platform/display/render/GpuTexture.h"

#include "platform/display/render/Gpu.h"
#include "platform/display/render/PixelOrder.h"
#include "platform/runtime/Error.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>
#include <iterator>

namespace platform {

namespace {

// Levels must be defined and written in the same format, so both steps ask here.
GLenum pictureFormat() {
    return Gpu::current()->capabilities().takesBgraPixels ? GL_BGRA_EXT : GL_RGBA;
}

void defineLevel(int level, int width, int height, GLenum format) {
    // The null pointer only reserves the level. OpenGL ES 2 wants the internal format to equal the
    // format of the pixels.
    glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE,
                 nullptr);
}

// Copies a picture's first rows into the bound texture, from its row `top` on.
void writeRows(int level, int top, const Picture& picture, int rows) {
    const Pixel* pixels = picture.pixels().data();
    // Declared outside the branch because `pixels` may point into it until the upload below.
    std::vector<Pixel> swapped;
    if (pictureFormat() == GL_RGBA) {
        std::ranges::transform(picture.pixels(), std::back_inserter(swapped), swapRedAndBlue);
        pixels = swapped.data();
    }
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, picture.width(), rows, pictureFormat(), GL_UNSIGNED_BYTE,
                    pixels);
}

// They are made here, since a software driver takes far longer: it first compiles programs for the job.
void writeMipmaps(Picture mipmap) {
    // Starts with the picture for level 1. A texture of 8 x 4 gets levels of 4 x 2, 2 x 1 and 1 x
    // 1; GL treats a chain that stops earlier as incomplete.
    for (int level = 1;; ++level) {
        defineLevel(level, mipmap.width(), mipmap.height(), pictureFormat());
        writeRows(level, 0, mipmap, mipmap.height());
        if (mipmap.pixels().size() == 1)
            return;
        mipmap = mipmap.halved();
    }
}

} // namespace

GpuTexture::GpuTexture(int width, int height, StripSource source)
    : _width(width), _height(height), _source(std::move(source)) {
    if (bounds().isEmpty())
        throw Error("A texture cannot be made of an empty picture.");
}

GpuTexture::GpuTexture(int width, int height) : _width(width), _height(height) {
    create(GL_RGBA);
}

GpuTexture::~GpuTexture() {
    evict();
}

std::size_t GpuTexture::bytes() const {
    const std::size_t base =
        static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * sizeof(Pixel);
    // Each level has a quarter of the pixels of the one before, which adds up to about a third:
    // 256 x 256 pixels of four bytes take 262144 bytes, or 349525 with mipmaps.
    return _hasMipmaps ? base + base / 3 : base;
}

bool GpuTexture::makeResident(bool withMipmaps) {
    if (isDisposed())
        return false;
    // Asking for mipmaps reloads a resident texture only if it lacks them and could have them.
    if (isResident() && (!withMipmaps || _hasMipmaps || !canHaveMipmaps()))
        return true;
    evict();
    // Must stand between the two calls: evict() resets the flag, and upload() reads it for the
    // filter and for building the levels.
    _hasMipmaps = canHaveMipmaps();
    upload(_source);
    return true;
}

void GpuTexture::upload(const StripSource& picture) {
    create(pictureFormat());
    // A picture that fails midway must not leave a partly filled texture that counts as resident.
    // create() may stay outside, as it checks the size before it makes a name.
    try {
        fill(picture);
    } catch (...) {
        evict();
        throw;
    }
}

void GpuTexture::fill(const StripSource& picture) {
    // Collects the halved strips, so the full picture never has to be in memory at once.
    Picture half = _hasMipmaps ? Picture(std::max(1, _width / 2), std::max(1, _height / 2)) : Picture();
    int top = 0;
    picture([&](const Picture& strip) {
        if (strip.width() != _width)
            throw Error("A texture's picture came in another width than expected.");
        // Surplus rows are cut off: at height 100, a strip of 8 rows that starts at 96 contributes
        // 4.
        const int rows = std::min(strip.height(), _height - top);
        writeRows(0, top, strip, rows);
        if (_hasMipmaps)
            half.copy(strip.halved(), 0, top / 2);
        // The next strip continues here, so strips must come from top to bottom. One that starts
        // at row 16 has its halved copy at row 8.
        top += rows;
    });
    if (top < _height)
        throw Error("A texture's picture came with too few rows.");
    if (_hasMipmaps)
        writeMipmaps(std::move(half));
}

void GpuTexture::create(unsigned format) {
    Gpu& gpu = *Gpu::current();
    if (std::max(_width, _height) > gpu.capabilities().maxTextureSize) {
        throw Error("A picture of " + std::to_string(_width) + " x " + std::to_string(_height) +
                    " pixels is too large for a texture.");
    }
    glGenTextures(1, &_name);
    gpu._textures.insert(this);
    // From the filter a driver guesses whether to leave room for mipmaps, which spares it a copy later.
    bind(0, Sampling::SMOOTH);
    // Without extensions, OpenGL ES 2 samples textures whose sides are not powers of two only when
    // they are clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    defineLevel(0, _width, _height, format);
}

bool GpuTexture::canHaveMipmaps() const {
    const bool isPowerOfTwo = std::has_single_bit(static_cast<unsigned>(_width)) &&
                              std::has_single_bit(static_cast<unsigned>(_height));
    // A single pixel has no smaller level.
    return std::max(_width, _height) > 1 && (isPowerOfTwo || Gpu::current()->capabilities().mipmapsAnySize);
}

void GpuTexture::bind(int unit, Sampling sampling) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, _name);
    const GLint magFilter = sampling == Sampling::NEAREST ? GL_NEAREST : GL_LINEAR;
    // A mipmap filter on a texture without the levels would make it incomplete, so SMOOTH falls
    // back to linear.
    const GLint minFilter = sampling == Sampling::SMOOTH && _hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : magFilter;
    // Comparing one filter is enough, because each minifying filter used here goes with just one
    // magnifying filter. After forget() the stored value is 0, so a new texture has both set.
    if (minFilter != _minFilter) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
        _minFilter = minFilter;
    }
}

void GpuTexture::dispose() {
    evict();
    // With neither source nor name left, makeResident() returns false from now on.
    _source = nullptr;
}

void GpuTexture::evict() {
    if (isResident()) {
        glDeleteTextures(1, &_name);
        forget();
    }
}

// Makes no GL call, so it also serves when the context that held the name is gone.
void GpuTexture::forget() {
    Gpu::current()->_textures.erase(this);
    _name = 0;
    _minFilter = 0;
    _hasMipmaps = false;
}

} // namespace platform
