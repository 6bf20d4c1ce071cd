/*
 * Draws the table's frame on a layer and sets three corner pictures along its top edge, each
 * anchored by its own left, center or right so that it meets the matching point of the screen's
 * width.
 */
#include "card_games/hearts_core/scenes/play/TableBackdrop.h"

#include "card_games/client_core/layers/Backdrop.h"
#include "card_games/client_core/layers/Layer.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/widgets/ScaledImage.h"

namespace qrn::card_games::hearts_core {

using namespace client_core;
using namespace platform;

namespace {

constexpr double SIDE_CORNER_HEIGHT = 400;
constexpr double CENTER_CORNER_HEIGHT = 200;

std::shared_ptr<Image> addCorner(Layer& layer, std::string_view texture, double designHeight, HAlign anchor) {
    auto corner = layer.add<ScaledImage>(texture);
    corner->alignPivot(anchor, VAlign::TOP);
    corner->scaleToHeight(designHeight * DeviceManager::scaleFactor());
    corner->setX(fractionOf(anchor) * DeviceManager::fullScreenWidth());
    return corner;
}

} // namespace

void addTableBackdrop(Layer& layer) {
    backdrop::addTo(layer, backdrop::Frame::TABLE);
    addCorner(layer, "play_scene/player_left", SIDE_CORNER_HEIGHT, HAlign::LEFT);
    addCorner(layer, "play_scene/player_center", CENTER_CORNER_HEIGHT, HAlign::CENTER);
    const auto right = addCorner(layer, "play_scene/player_left", SIDE_CORNER_HEIGHT, HAlign::RIGHT);
    // The quarter turn about the top right pivot swings the picture up above that point, so the
    // pivot is first lowered by the picture's height.
    right->setY(right->height());
    right->setRotation(degreesToRadians(90));
}

} // namespace qrn::card_games::hearts_core
