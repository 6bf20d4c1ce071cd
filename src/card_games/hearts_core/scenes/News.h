#pragma once

#include "card_games/hearts_core/scenes/TextScreen.h"

namespace qrn::card_games::client_core {
struct NewsFeed;
}

namespace qrn::card_games::hearts_core {

// The server's news. Showing it marks the latest article as read, which switches the main menu's badge off.
class News : public TextScreen {
public:
    using TextScreen::TextScreen;

    std::string trackingName() const override { return "News"; }

protected:
    void setup() override;
    std::string_view titlePicture() const override { return "text_scene/news"; }

private:
    void show(const client_core::NewsFeed& feed);
};

} // namespace qrn::card_games::hearts_core
