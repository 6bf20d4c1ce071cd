/*
 * Makes textures over shared GPU storage that carries a callback for supplying its picture again.
 * Apart from onDemand(), the makers upload at once if a Gpu is current. A sub-texture shares the
 * storage of its parent and differs only in region and scale, so disposing of the storage affects
 * both.
 */
#include "platform/display/Texture.h"

#include "platform/display/render/Gpu.h"
#include "platform/display/render/GpuTexture.h"
#include "platform/graphics/Picture.h"
#include "platform/runtime/Error.h"

namespace platform {

namespace {

std::shared_ptr<Texture> textureOf(const Picture& picture, StripSource restore, double scale) {
    auto storage = std::make_shared<GpuTexture>(picture.width(), picture.height(), std::move(restore));
    // Uploads the picture at hand rather than through the restore callback, which could make a
    // source produce it a second time.
    if (Gpu::current() != nullptr)
        storage->upload([&picture](const StripSink& sink) { sink(picture); });
    return std::make_shared<Texture>(std::move(storage), picture.bounds(), scale);
}

} // namespace

std::shared_ptr<Texture> Texture::fromPicture(Picture picture, double scale) {
    // Held by a shared pointer, so that copies of the callback share one picture.
    const auto kept = std::make_shared<const Picture>(std::move(picture));
    const auto restore = [kept](const StripSink& sink) { sink(*kept); };
    return textureOf(*kept, restore, scale);
}

std::shared_ptr<Texture> Texture::fromSource(PictureSource source, double scale) {
    // The source has to be called before it is moved into the callback. This picture is gone on
    // return, so each restore calls the source again.
    const Picture picture = source();
    const auto restore = [source = std::move(source)](const StripSink& sink) { sink(source()); };
    return textureOf(picture, restore, scale);
}

std::shared_ptr<Texture> Texture::fromStrips(double width, double height, const StripSource& source) {
    auto texture = onDemand(width, height, source);
    if (Gpu::current() != nullptr)
        texture->storage().upload(source);
    return texture;
}

std::shared_ptr<Texture> Texture::onDemand(double width, double height, StripSource source) {
    // The cast drops any fraction, so a width of 100.7 gives 100 pixels.
    const auto storage =
        std::make_shared<GpuTexture>(static_cast<int>(width), static_cast<int>(height), std::move(source));
    return std::make_shared<Texture>(storage, storage->bounds(), 1);
}

Texture::Texture(std::shared_ptr<GpuTexture> storage, const Rectangle& region, double scale)
    : _storage(std::move(storage)), _region(region), _scale(scale) {
    // Written as a negation so that NaN is turned down as well.
    if (!(scale > 0))
        throw Error("A texture's scale has to be above 0.");
}

bool Texture::holds(const Rectangle& region) const {
    return region.width >= 0 && region.height >= 0 && region.x >= 0 && region.y >= 0 &&
           region.right() <= _region.width && region.bottom() <= _region.height;
}

std::shared_ptr<Texture> Texture::subTexture(const Rectangle& region, double scale) const {
    if (!holds(region))
        throw Error("A sub-texture has to lie within its texture.");
    // Regions are stored relative to the whole GPU picture: 10, 20 within a texture that lies at
    // 100, 50 becomes 110, 70. Nested sub-textures thus need no link to their parent.
    auto texture = std::make_shared<Texture>(_storage, region.translated(_region.x, _region.y), scale);
    texture->_isSubTexture = true;
    return texture;
}

Point Texture::mapCoordinates(Point coordinates) const {
    // For a region at x 100 and 50 wide on a picture 200 wide, 0.5 becomes (100 + 25) / 200 =
    // 0.625.
    return {(_region.x + coordinates.x * _region.width) / _storage->width(),
            (_region.y + coordinates.y * _region.height) / _storage->height()};
}

void Texture::dispose() {
    // Other textures may still be showing the shared storage.
    if (!_isSubTexture)
        _storage->dispose();
}

bool Texture::isDisposed() const {
    return _storage->isDisposed();
}

std::shared_ptr<Texture> requireTexture(std::shared_ptr<Texture> texture) {
    if (!texture)
        throw Error("Texture cannot be null.");
    return texture;
}

} // namespace platform
