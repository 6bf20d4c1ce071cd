#pragma once

#include "card_games/hearts_core/scenes/PlayOptions.h"
#include "card_games/hearts_core/scenes/Simple.h"

namespace qrn::card_games::client_core {
class OrderedRunner;
}

namespace qrn::card_games::hearts_core {

// Stands before the table while the chosen deck is made ready. Should the player leave meanwhile, the deck is
// loaded all the same but no table opens.
class LoadPlay : public Simple {
public:
    using Options = LoadPlayOptions;

    explicit LoadPlay(const LoadPlayOptions& opts);

    std::string trackingName() const override { return "LoadPlay"; }

protected:
    void setup() override;

private:
    void deck_failed();
    void runner_finished();

    std::optional<EngineKind> _engineClass;
    std::shared_ptr<client_core::OrderedRunner> _runner;
};

} // namespace qrn::card_games::hearts_core
