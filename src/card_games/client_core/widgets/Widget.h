#pragma once

#include "platform/display/Sprite.h"

namespace qrn::card_games::client_core {

// The base of composite widgets, such as a hand of cards.
class Widget : public platform::Sprite {
protected:
    void onDispose() override {
        Sprite::onDispose();
        unregister();
    }

    // Runs after the widget and its children have been disposed.
    virtual void unregister() {}
};

} // namespace qrn::card_games::client_core
