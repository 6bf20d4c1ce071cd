#pragma once

#include <string>

namespace server {

// The chance behind the cards. It comes from the system's cryptographic source, so that it can be neither
// seeded nor worked out from earlier deals.
class FairRandom {
public:
    // Uniform from 0 up to, but without, 1.
    double fraction();

private:
    std::string _unused;
};

} // namespace server
