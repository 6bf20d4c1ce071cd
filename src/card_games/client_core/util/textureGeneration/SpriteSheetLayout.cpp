/*
 * Looks up the frames of a sheet and describes them as an XML texture atlas. The description goes
 * through the sorted names and fetches each frame by name, because the hash map has no dependable
 * order of its own.
 */
#include "card_games/client_core/util/textureGeneration/SpriteSheetLayout.h"

#include "platform/runtime/Error.h"

#include <algorithm>

namespace qrn::card_games::client_core {

const SpriteSheetFrame& SpriteSheetLayout::getFrame(const std::string& name) const {
    const auto found = _frames.find(name);
    if (found == _frames.end())
        throw platform::Error("Frame not found: '" + name + "'.");
    return found->second;
}

std::vector<std::string> SpriteSheetLayout::frameNames() const {
    std::vector<std::string> names;
    for (const auto& [name, frame] : _frames)
        names.push_back(name);
    // This is plain string order, in which "card_10" comes before "card_2".
    std::ranges::sort(names);
    return names;
}

platform::XmlElement SpriteSheetLayout::generateXML() const {
    platform::XmlElement atlas{"TextureAtlas"};
    for (const std::string& name : frameNames()) {
        const SpriteSheetFrame& frame = getFrame(name);
        atlas.appendChild("SubTexture")
            .setAttribute("name", name)
            .setNumber("x", frame.x)
            .setNumber("y", frame.y)
            .setNumber("width", frame.width)
            .setNumber("height", frame.height)
            .setAttribute("rotated", frame.rotated ? "true" : "false");
    }
    return atlas;
}

// A layout without frames still gives an empty atlas, so the description at index 1 belongs to the
// layout at index 1 whatever the others hold.
std::vector<platform::XmlElement> generateXML(const std::vector<SpriteSheetLayout>& layouts) {
    std::vector<platform::XmlElement> descriptions;
    for (const SpriteSheetLayout& layout : layouts)
        descriptions.push_back(layout.generateXML());
    return descriptions;
}

} // namespace qrn::card_games::client_core
