#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct TextStyle {
    // A font name, or several separated by commas, of which the first that is registered counts.
    std::string font = {};
    // The height of the em square, in pixels.
    double size = 12;
    std::uint32_t color = 0x000000;
    bool bold = false;
    bool underline = false;

    bool operator==(const TextStyle&) const = default;
};

// A stretch of UTF-8 text in one style. With an address in `link` it is a link.
struct TextRun {
    std::string text;
    TextStyle style = {};
    std::string link = {};

    bool operator==(const TextRun&) const = default;
};

enum class TextAlign { LEFT, CENTER, RIGHT };

// How a text is broken into lines.
struct TextFlow {
    enum class Overflow {
        WRAP,       // between words, or inside a word that is too long for a line
        WRAP_WORDS, // between words only; a word that is too long sticks out
    };

    // With 0, lines end only at line breaks and are aligned with the longest one.
    double width = 0;
    TextAlign align = TextAlign::LEFT;
    Overflow overflow = Overflow::WRAP;
};

} // namespace platform
