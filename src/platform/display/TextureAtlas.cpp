/*
 * Cuts a texture into named sub-textures while it is constructed, so that getTexture() is a plain
 * lookup. The frames share the texture's storage, and disposing of the atlas ends them all.
 */
#include "platform/display/TextureAtlas.h"

#include "platform/codecs/XmlElement.h"
#include "platform/runtime/Error.h"

namespace platform {

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, const XmlElement& description)
    : _texture(requireTexture(std::move(texture))) {
    if (description.name != "TextureAtlas")
        throw Error("Not a texture atlas description: <" + description.name + ">");
    // A scale in the description overrides the texture's own for every frame.
    const double scale = description.number("scale", _texture->scale());
    for (const XmlElement* frame : description.childrenNamed("SubTexture")) {
        const std::string name = frame->attribute("name");
        const Rectangle region{frame->number("x"), frame->number("y"), frame->number("width"),
                               frame->number("height")};
        // One bad frame throws out of the constructor, so no partly filled atlas is left behind.
        if (name.empty() || region.isEmpty() || !_texture->holds(region) ||
            frame->attribute("rotated") == "true")
            throw Error("The atlas frame \"" + name + "\" is not an upright, named area of its picture.");
        // When a name occurs twice, the later frame wins.
        _frames[name] = _texture->subTexture(region, scale);
    }
}

std::shared_ptr<Texture> TextureAtlas::getTexture(std::string_view name) const {
    const auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second;
}

} // namespace platform
