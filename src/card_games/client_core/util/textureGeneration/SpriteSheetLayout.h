#pragma once

#include "platform/codecs/XmlElement.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace qrn::card_games::client_core {

// One rectangle on a sheet, in pixels.
struct SpriteSheetFrame {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool rotated = false;

    bool operator==(const SpriteSheetFrame&) const = default;
};

// The frames of one sheet by name, and the atlas description that they make.
class SpriteSheetLayout {
public:
    void setFrame(const std::string& name, const SpriteSheetFrame& frame) { _frames[name] = frame; }
    void removeFrame(const std::string& name) { _frames.erase(name); }
    bool hasFrame(const std::string& name) const { return _frames.contains(name); }
    // Throws when there is no such frame.
    const SpriteSheetFrame& getFrame(const std::string& name) const;
    // Sorted, so that equal layouts give equal descriptions.
    std::vector<std::string> frameNames() const;

    platform::XmlElement generateXML() const;

private:
    std::unordered_map<std::string, SpriteSheetFrame> _frames;
};

// One description for each layout, in order.
std::vector<platform::XmlElement> generateXML(const std::vector<SpriteSheetLayout>& layouts);

} // namespace qrn::card_games::client_core
