#pragma once

#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace qrn::card_games::client_core {
class ScaledTable;
struct StatsRecord;
} // namespace qrn::card_games::client_core

namespace qrn::card_games::hearts_core {

// The wins, the losses, the rank and the last games, as the scores screen shows them for either kind of game.
class StatisticsView : public platform::Sprite {
public:
    StatisticsView();

    void clear();
    void fill(const client_core::StatsRecord& stats);
    void setRankVisible(bool visible);

private:
    // The column counts from the middle. The value shares a container with its label.
    std::shared_ptr<platform::TextField> addValue(std::string_view label, int column);

    std::shared_ptr<platform::TextField> _wins;
    std::shared_ptr<platform::TextField> _losses;
    std::shared_ptr<platform::TextField> _rank;
    std::shared_ptr<client_core::ScaledTable> _history;
};

} // namespace qrn::card_games::hearts_core
