#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <string>
#include <string_view>

namespace platform {

struct XmlElement;

// One texture and the named sub-textures on it, as a description lists them:
//   <TextureAtlas scale="2">
//     <SubTexture name="shared/menu" x="0" y="0" width="230" height="323" rotated="false"/>
//   </TextureAtlas>
// Frames are in pixels. The scale, pixels to a nominal unit, is optional. The asset registry owns it.
class TextureAtlas {
public:
    // Throws an Error when the description is damaged, or a frame is rotated or outside the texture.
    TextureAtlas(std::shared_ptr<Texture> texture, const XmlElement& description);

    // Null when the atlas has no frame of that name.
    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    const std::shared_ptr<Texture>& texture() const { return _texture; }

    void dispose() { _texture->dispose(); }

private:
    std::shared_ptr<Texture> _texture;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _frames;
};

} // namespace platform
