#pragma once

#include "platform/runtime/Error.h"

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace baker {

// Each throws an Error that names the file.
pugi::xml_document loadXml(const std::string& path);
void saveXml(const pugi::xml_document& document, const std::string& path);
void saveBytes(std::string_view bytes, const std::string& path);

// Runs `work`, and puts `place` (a file, a texture) in front of the message of whatever it throws.
template <class Work>
auto within(const std::string& place, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw platform::Error(place + ": " + error.what());
    }
}

} // namespace baker
