#pragma once

namespace server {

// What holds for every game of a server. Times are in seconds.
struct GameOptions {
    // How long a player waits for other people before computer players take the empty seats.
    double queueWait = 15;
    double turnTimeout = 12;
    double passTimeout = 30;
    int pointsToEnd = 100;
};

} // namespace server
