#pragma once

#include <string>

namespace platform {

// The store's rating prompt. It keeps the counts and the player's answer from run to run, and decides when
// to ask.
class RatingKit {
public:
    struct Prompt {
        std::string appId;
        std::string title;
        std::string message;
        std::string rateLabel;
        std::string laterLabel;
        std::string neverLabel;
        // It does not ask before all three are reached.
        int launches = 0;
        int significantEvents = 0;
        int days = 0;
    };

    virtual ~RatingKit() = default;

    virtual void create(const Prompt& prompt) = 0;
    virtual void countLaunch() = 0;
    virtual void countSignificantEvent() = 0;
};

} // namespace platform
