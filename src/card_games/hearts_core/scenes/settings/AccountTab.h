#pragma once

#include "card_games/hearts_core/scenes/settings/SettingsTab.h"

namespace platform {
class TextField;
}

namespace qrn::card_games::client_core {
class AvatarPortrait;
class Scene;
} // namespace qrn::card_games::client_core

namespace qrn::card_games::hearts_core {

class AccountLink;

// The player's name plate, which leads to the name picking, over the links to his outside accounts.
class AccountTab : public SettingsTab {
public:
    explicit AccountTab(client_core::Scene& scene);

private:
    std::shared_ptr<DisplayObject> makePlate(double heightFraction);
    void addLink(const std::shared_ptr<AccountLink>& link, double x, double y);
    void refreshAccountTabPlayer();

    std::shared_ptr<client_core::AvatarPortrait> _portrait;
    std::shared_ptr<platform::TextField> _name;
};

} // namespace qrn::card_games::hearts_core
