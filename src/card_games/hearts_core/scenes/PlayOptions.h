#pragma once

#include "card_games/client_core/scenes/SceneOptions.h"
#include "card_games/hearts_core/engine/EngineKind.h"

namespace qrn::card_games::hearts_core {

struct PlayOptions : client_core::SceneOptions {
    // Required.
    std::optional<EngineKind> engineClass;
};

// The loading screen needs nothing but what it hands on to the table.
using LoadPlayOptions = PlayOptions;

} // namespace qrn::card_games::hearts_core
