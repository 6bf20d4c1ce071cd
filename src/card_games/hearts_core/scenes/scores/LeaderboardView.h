#pragma once

#include "platform/display/Sprite.h"

namespace qrn::card_games::client_core {
class ScaledTable;
struct LeaderboardRow;
} // namespace qrn::card_games::client_core

namespace qrn::card_games::hearts_core {

// The best players and the player's own neighbourhood, side by side on the scores screen. A player without a
// rank gets a message in place of the second table.
class LeaderboardView : public platform::Sprite {
public:
    using Rows = std::vector<client_core::LeaderboardRow>;

    LeaderboardView();

    void showTop(const Rows& rows);
    void showNeighbourhood(const Rows& rows);
    void setUnranked(bool unranked);

private:
    std::shared_ptr<client_core::ScaledTable> addTable(std::string_view title, double leftOfWidth);
    void show(const std::shared_ptr<client_core::ScaledTable>& table, const Rows& rows);

    std::shared_ptr<client_core::ScaledTable> _top;
    std::shared_ptr<client_core::ScaledTable> _neighbourhood;
    std::shared_ptr<platform::DisplayObject> _unrankedMessage;
};

} // namespace qrn::card_games::hearts_core
