#pragma once

#include "platform/graphics/Picture.h"

#include <optional>

namespace qrn::card_games::client_core {

struct MaskHelper {
    // Gives the target's pixels in `area` the alpha of the mask's pixels in `maskArea`, by default the area's
    // size at (0, 0). They keep their colour; one that was wholly transparent has none and becomes black.
    static void applyBitmapMask(platform::Picture& target, const platform::Picture& mask,
                                const platform::Rectangle& area,
                                const std::optional<platform::Rectangle>& maskArea = {});
};

} // namespace qrn::card_games::client_core
