#pragma once

#include "card_games/hearts_core/HeartsConfiguration.h"

namespace platform {
class Host;
}

namespace qrn::card_games::hearts_core {

// The running game of Hearts. Constructing it starts the application on the host, and destroying it ends it.
class Main {
public:
    explicit Main(platform::Host& host, const client_core::Configuration& config = heartsConfiguration());
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;
    ~Main();
};

} // namespace qrn::card_games::hearts_core
