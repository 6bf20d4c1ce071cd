#pragma once

#include "card_games/client_core/widgets/ContainerButton.h"

namespace qrn::card_games::client_core {

// The main menu's news icon, centred on its origin. While it is active it plays the notification.
class NewsButton : public ContainerButton {
public:
    NewsButton();

    bool active() const { return upState() == _animation; }
    void setActive(bool active);

protected:
    void onDispose() override;

private:
    Display _icon;
    Display _animation;
};

} // namespace qrn::card_games::client_core
