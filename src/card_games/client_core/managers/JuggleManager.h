#pragma once

#include "card_games/client_core/helpers/BetterJuggler.h"
#include "card_games/client_core/managers/Manager.h"

namespace qrn::card_games::client_core {

// Keeps the shared animation clock running on the display engine's own.
class JuggleManager : public Manager<JuggleManager> {
public:
    static constexpr std::string_view NAME = "JuggleManager";

    explicit JuggleManager(SingletonBlocker);

    static BetterJuggler& juggler() { return *instance()._juggler; }

protected:
    void onDispose() override;

private:
    std::shared_ptr<BetterJuggler> _juggler = std::make_shared<BetterJuggler>();
};

} // namespace qrn::card_games::client_core
