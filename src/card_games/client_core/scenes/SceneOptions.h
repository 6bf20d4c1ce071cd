#pragma once

#include <optional>
#include <string_view>

namespace qrn::card_games::client_core {

// What every scene is opened with. A screen that needs more derives its own options from these.
struct SceneOptions {
    static constexpr std::string_view TRANSITION_INSTANT = "instant";
    static constexpr std::string_view TRANSITION_FADE = "fade";
    static constexpr std::string_view TRANSITION_DEFAULT = TRANSITION_FADE;

    std::string_view effect = TRANSITION_DEFAULT;
    std::optional<int> layerCount;
};

} // namespace qrn::card_games::client_core
