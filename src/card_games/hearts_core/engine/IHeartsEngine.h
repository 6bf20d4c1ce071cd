#pragma once

#include "card_games/client_core/engine/IEngine.h"

namespace qrn::card_games::hearts_core {

enum class MoonRule {
    OLD, // each opponent receives 26 points
    NEW, // the player's own total goes down by 26
};

// What the rules call it.
constexpr std::string_view nameOf(MoonRule rule) {
    return rule == MoonRule::OLD ? "old_moon" : "new_moon";
}

// An engine with the local player's three decisions of Hearts.
class IHeartsEngine : public virtual client_core::IEngine {
public:
    virtual void pass(const std::vector<std::string>& cardNames) = 0;
    virtual void choose(const std::string& cardName) = 0;
    virtual void chooseMoon(MoonRule rule) = 0;
};

} // namespace qrn::card_games::hearts_core
