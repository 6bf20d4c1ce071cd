#pragma once

#include "platform/display/NineSliceImage.h"

namespace qrn::card_games::hearts_core {

// A dark board in a brass rim, to lay behind a long text or a table. The rim lies outside the given area.
class Board : public platform::NineSliceImage {
public:
    explicit Board(const platform::Rectangle& area);
};

} // namespace qrn::card_games::hearts_core
