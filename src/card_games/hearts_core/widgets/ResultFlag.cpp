/*
 * Builds one player's column on the result screen from the flag's width alone. The constructor
 * adds the pictures from back to front. `addPicture` returns the placed picture, so that
 * `addLabel` can take the size and position of its text from it.
 */
#include "card_games/hearts_core/widgets/ResultFlag.h"

#include "card_games/client_core/managers/AvatarManager.h"
#include "card_games/client_core/widgets/AvatarImage.h"
#include "card_games/client_core/widgets/GamePlayer.h"
#include "card_games/client_core/widgets/ScaledImage.h"
#include "card_games/client_core/widgets/ScaledTextField.h"

namespace qrn::card_games::hearts_core {

using namespace client_core;
using platform::Point;

namespace {

constexpr int FONT_SIZE = 50;

} // namespace

ResultFlag::ResultFlag(const GameResult::Standing& standing, const std::string& avatar, double flagWidth) {
    // The rank is part of the texture's name, so there must be a flag picture for every rank that
    // can occur.
    const auto flag = add<ScaledImage>("result_scene/flag_" + std::to_string(standing.rank));
    flag->scaleToWidth(flagWidth);
    flag->centerAt(0, 0);

    const double avatarSize = 0.8 * flagWidth;
    // A flag 200 wide gives an avatar of 160 centred 192 above the flag's centre.
    const Point avatarCenter{0, -1.2 * avatarSize};
    addPicture("result_scene/avatar_circle_no_shadow", {0, -1.18 * avatarSize}, 1.17 * avatarSize);
    addPicture("shared/avatar_circle_gradient", avatarCenter, avatarSize);
    const auto portrait = add<AvatarImage>(avatar);
    portrait->setPivot(AvatarManager::AVATAR_SIZE / 2.0, AvatarManager::AVATAR_SIZE / 2.0);
    // The portrait's scale is relative to its own picture size, and makes it slightly larger than
    // the gradient behind it.
    portrait->setScale(1.025 * avatarSize / AvatarManager::AVATAR_SIZE);
    portrait->setPosition(avatarCenter);

    // For the same flag the badge is centred at 80, -250 and is 90 high.
    const Point badgeCenter = Point{0.4, -1.25} * flagWidth;
    addLabel(std::to_string(standing.points),
             *addPicture("result_scene/points_circle", badgeCenter, 0.45 * flagWidth));
    addLabel(standing.player,
             *addPicture("shared/avatar_name_banner", {0, -0.6 * flagWidth}, 0.4 * flagWidth));
}

std::shared_ptr<platform::DisplayObject> ResultFlag::addPicture(std::string_view texture, Point center,
                                                                double height) {
    auto picture = add<ScaledImage>(texture);
    picture->scaleToHeight(height);
    picture->centerAt(center.x, center.y);
    return picture;
}

void ResultFlag::addLabel(const std::string& text, const DisplayObject& ground) {
    const auto field = add<ScaledTextField>(ground.width(), ground.height(), text, "NeutonBitmap", FONT_SIZE,
                                            0x000000, true);
    // Long names are fitted to a share of the picture's width, so they stay on the banner.
    field->fitOnOneLine(GamePlayer::BANNER_TEXT_WIDTH * ground.width());
    field->setPosition(ground.position());
}

} // namespace qrn::card_games::hearts_core
