#pragma once

#include "platform/graphics/Point.h"

#include <string>
#include <vector>

namespace qrn::card_games::client_core {

struct FireworksOptions {
    // The milliseconds between two bursts.
    double delay = 700;

    // Where the bursts go off, in order, in percent of the screen's width and height.
    std::vector<platform::Point> locations = {{40, 40}, {60, 20}, {40, 20}, {60, 40},
                                              {50, 30}, {40, 30}, {60, 30}};

    // Played at each burst, unless it is empty.
    std::string soundName;
};

} // namespace qrn::card_games::client_core
