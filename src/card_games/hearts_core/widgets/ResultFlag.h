#pragma once

#include "card_games/client_core/engine/GameResult.h"
#include "platform/display/Sprite.h"

namespace qrn::card_games::hearts_core {

// One player on the result screen: the flag of his rank under his avatar, points and name. Its origin is the
// centre of the flag's picture, and every measure follows from that picture's width.
class ResultFlag : public platform::Sprite {
public:
    ResultFlag(const client_core::GameResult::Standing& standing, const std::string& avatar,
               double flagWidth);

private:
    std::shared_ptr<DisplayObject> addPicture(std::string_view texture, platform::Point center,
                                              double height);
    void addLabel(const std::string& text, const DisplayObject& ground);
};

} // namespace qrn::card_games::hearts_core
