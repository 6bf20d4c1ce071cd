#pragma once

#include "card_games/client_core/GameInitializer.h"

namespace qrn::card_games::hearts_core {

// The start-up of Hearts: its assets behind the loading scene, and then the main menu.
class HeartsInitializer : public client_core::GameInitializer {
public:
    explicit HeartsInitializer(client_core::Configuration config) : _config(std::move(config)) {}

protected:
    client_core::Configuration configuration() const override { return _config; }
    void initAssets(client_core::OrderedRunner& runner) override;
    void transition() override;

private:
    void showLoadingScene(const std::shared_ptr<client_core::Task>& task) const;

    client_core::Configuration _config;
};

} // namespace qrn::card_games::hearts_core
