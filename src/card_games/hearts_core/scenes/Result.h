#pragma once

#include "card_games/client_core/effects/Fireworks.h"
#include "card_games/client_core/scenes/Scene.h"
#include "card_games/hearts_core/scenes/ResultOptions.h"

namespace qrn::card_games::hearts_core {

// The screen after a finished game: a flag for each player in the order of the ranking, and fireworks when
// the local player came first.
class Result : public client_core::Scene {
public:
    using Options = ResultOptions;

    static constexpr std::uint32_t GLOW_COLOR = 0xFAE9B7;

    explicit Result(const ResultOptions& opts) : Scene(opts), _options(opts) {}

    std::string trackingName() const override { return "Result"; }

protected:
    void onDispose() override;
    void setup() override;
    virtual void transitionToMainMenu();

private:
    void createBackground();
    void createResultFlags();
    void createLogoAndButtons();
    bool isFirstPlace() const;
    void celebrate();
    void transitionToScores();

    ResultOptions _options;
    platform::Timer _celebrationTimer;
    std::optional<client_core::Fireworks> _fireworks;
};

} // namespace qrn::card_games::hearts_core
