/*
 * Adds a score badge with two numbers to a seat. The setters replace the texts alone, while
 * `reposition` derives the badge's place from the avatar's background and the places of the
 * numbers from the badge.
 */
#include "card_games/hearts_core/widgets/HeartsPlayer.h"

#include "card_games/client_core/widgets/ScaledTextField.h"
#include "platform/display/Image.h"

namespace qrn::card_games::hearts_core {

using platform::Point;

namespace {

constexpr int SCORE_FONT_SIZE = 60;
constexpr int TOTAL_FONT_SIZE = 50;

// From the centre of a picture, by shares of its size.
Point offsetOn(const platform::Image& picture, double across, double down) {
    return picture.position() + Point{across * picture.width(), down * picture.height()};
}

} // namespace

HeartsPlayer::HeartsPlayer(client_core::PlayerLayers& layers)
    : GamePlayer(layers), _scoreField(addText(SCORE_FONT_SIZE)), _totalScoreField(addText(TOTAL_FONT_SIZE)) {
    _scoreBg = addTextBackground("play_scene/avatar_score", 0.6 * GamePlayer::playerHeight());
}

void HeartsPlayer::setScore(int score) {
    _scoreField->setText(std::to_string(score));
}

void HeartsPlayer::setTotalScore(int totalScore) {
    _totalScoreField->setText(std::to_string(totalScore));
}

void HeartsPlayer::reposition() {
    GamePlayer::reposition();
    // The badge has to move before its numbers, whose offsets start from its new position. On a
    // badge 100 wide, the hand's score sits 17 left of the centre and the total 21 right.
    _scoreBg->setPosition(offsetOn(*_avatarBg, 0.3, -0.3));
    _scoreField->setPosition(offsetOn(*_scoreBg, -0.17, -0.18));
    _totalScoreField->setPosition(offsetOn(*_scoreBg, 0.21, 0.2));
}

} // namespace qrn::card_games::hearts_core
