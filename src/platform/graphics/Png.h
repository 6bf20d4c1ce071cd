#pragma once

#include "platform/graphics/Picture.h"
#include "platform/graphics/Strips.h"

#include <string>
#include <string_view>

// Pictures from and to PNG files. Bytes travel in strings. Every function throws an Error when the
// data is damaged or the file cannot be read or written.
namespace platform::png {

enum class Compression {
    FAST,  // for what is written while the player waits
    SMALL, // for what is written once and installed
};

// The bounds of the picture, once every checksum of the file is found right. Far cheaper than decoding.
Rectangle verify(std::string_view bytes);

Picture decode(std::string_view bytes);
void decodeInStrips(std::string_view bytes, const StripSink& sink);
std::string encode(const Picture& picture, Compression compression = Compression::FAST);

Picture load(const std::string& path);
void save(const Picture& picture, const std::string& path, Compression compression = Compression::FAST);

} // namespace platform::png
