#pragma once

#include "card_games/hearts_core/scenes/Simple.h"

namespace platform {
class ScrollText;
}

namespace qrn::card_games::hearts_core {

// The base of the screens that are one scrolling HTML text on a board, under a title.
class TextScreen : public Simple {
public:
    using Simple::Simple;

protected:
    void setup() override;
    virtual std::string_view titlePicture() const = 0;

    std::shared_ptr<platform::ScrollText> _text;
};

} // namespace qrn::card_games::hearts_core
