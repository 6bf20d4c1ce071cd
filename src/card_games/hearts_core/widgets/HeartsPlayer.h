#pragma once

#include "card_games/client_core/widgets/GamePlayer.h"

namespace qrn::card_games::hearts_core {

// A seat with the score badge of Hearts: the points of this hand at its upper left, the total at its lower
// right.
class HeartsPlayer : public client_core::GamePlayer {
public:
    explicit HeartsPlayer(client_core::PlayerLayers& layers);

    void setScore(int score);
    void setTotalScore(int totalScore);

protected:
    void reposition() override;

private:
    std::shared_ptr<client_core::ScaledTextField> _scoreField;
    std::shared_ptr<client_core::ScaledTextField> _totalScoreField;
};

} // namespace qrn::card_games::hearts_core
