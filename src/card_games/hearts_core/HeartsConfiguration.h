#pragma once

#include "card_games/client_core/Configuration.h"
#include "platform/host/ApplicationDescriptor.h"

namespace qrn::card_games::hearts_core {

// The game's own figures, together with the settings of this build (see settings.example.cmake).
client_core::Configuration heartsConfiguration();
platform::ApplicationDescriptor heartsDescriptor();

} // namespace qrn::card_games::hearts_core
