#pragma once

#include "platform/graphics/TextStyle.h"

namespace platform {

// The look of the controls: ivory, crimson and brass on walnut, lit from above. The application installs
// it with its fonts. Until then the controls use the default font, so that an alert can be shown at any
// time. The shapes are in ThemeSkins.h.
struct Theme {
    static constexpr std::uint32_t IVORY = 0xFBF4E0;
    static constexpr std::uint32_t BRASS = 0xE6D18C;
    static constexpr std::uint32_t CRIMSON = 0x9A1B26;
    static constexpr std::uint32_t DEEP_BROWN = 0x2E180C;
    static constexpr std::uint32_t INK = 0x000000;

    std::string font = {};
    std::string headingFont = {};

    static void install(Theme theme);
    static const Theme& current();

    // Sizes are given for a stage 1536 pixels high; this is one on the present stage.
    static double scaled(double designPixels);

    TextStyle textStyle(double designSize, std::uint32_t color) const;
    TextStyle headingStyle(double designSize, std::uint32_t color) const;
};

} // namespace platform
