#include "platform/display/render/GpuTexture.h"

#include "platform/display/render/Gpu.h"
#include "platform/display/render/PixelOrder.h"
#include "platform/runtime/Error.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>

namespace platform {

namespace {

void defineLevel(int level, int width, int height, GLenum format, const void* pixels) {
    glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
}

void uploadLevel(int level, const Picture& picture) {
    if (Gpu::current()->capabilities().takesBgraPixels) {
        defineLevel(level, picture.width(), picture.height(), GL_BGRA_EXT, picture.pixels().data());
        return;
    }
    std::vector<Pixel> swapped(picture.pixels().size());
    std::ranges::transform(picture.pixels(), swapped.begin(), swapRedAndBlue);
    defineLevel(level, picture.width(), picture.height(), GL_RGBA, swapped.data());
}

} // namespace

GpuTexture::GpuTexture(int width, int height, PictureSource source)
    : _width(width), _height(height), _source(std::move(source)) {
    if (bounds().isEmpty()) {
        throw Error("A texture cannot be made of an empty picture.");
    }
}

GpuTexture::GpuTexture(int width, int height) : _width(width), _height(height) {
    create();
    defineLevel(0, width, height, GL_RGBA, nullptr);
}

GpuTexture::~GpuTexture() {
    evict();
}

std::size_t GpuTexture::bytes() const {
    const std::size_t base =
        static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * sizeof(Pixel);
    return _hasMipmaps ? base + base / 3 : base;
}

bool GpuTexture::makeResident(bool withMipmaps) {
    if (isDisposed()) {
        return false;
    }
    if (isResident() && (!withMipmaps || _hasMipmaps || !canHaveMipmaps())) {
        return true;
    }
    const Picture picture = _source();
    if (picture.bounds() != bounds()) {
        throw Error("A texture's picture came in another size than expected.");
    }
    evict();
    _hasMipmaps = canHaveMipmaps();
    upload(picture);
    return true;
}

// The mipmaps are made here, since a software driver takes far longer: it first compiles programs for the job.
void GpuTexture::upload(const Picture& picture) {
    create();
    uploadLevel(0, picture);
    Picture mipmap;
    for (int level = 1; _hasMipmaps && std::max(_width, _height) >> level > 0; ++level) {
        mipmap = (level == 1 ? picture : mipmap).halved();
        uploadLevel(level, mipmap);
    }
}

void GpuTexture::create() {
    Gpu& gpu = *Gpu::current();
    if (std::max(_width, _height) > gpu.capabilities().maxTextureSize) {
        throw Error("A picture of " + std::to_string(_width) + " x " + std::to_string(_height) +
                    " pixels is too large for a texture.");
    }
    glGenTextures(1, &_name);
    gpu._textures.insert(this);
    // From the filter a driver guesses whether to leave room for mipmaps, which spares it a copy later.
    bind(0, Sampling::SMOOTH);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

bool GpuTexture::canHaveMipmaps() const {
    return Gpu::current()->capabilities().mipmapsAnySize ||
           (std::has_single_bit(static_cast<unsigned>(_width)) &&
            std::has_single_bit(static_cast<unsigned>(_height)));
}

void GpuTexture::bind(int unit, Sampling sampling) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, _name);
    const GLint magFilter = sampling == Sampling::NEAREST ? GL_NEAREST : GL_LINEAR;
    const GLint minFilter = sampling == Sampling::SMOOTH && _hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : magFilter;
    if (minFilter != _minFilter) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
        _minFilter = minFilter;
    }
}

void GpuTexture::dispose() {
    evict();
    _source = nullptr;
}

void GpuTexture::evict() {
    if (isResident()) {
        glDeleteTextures(1, &_name);
        forget();
    }
}

void GpuTexture::forget() {
    Gpu::current()->_textures.erase(this);
    _name = 0;
    _minFilter = 0;
    _hasMipmaps = false;
}

} // namespace platform
