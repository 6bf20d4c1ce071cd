/*
 * Draws a nine-slice board around a given area: the middle stretches to fit while the corners keep
 * their size. It takes no touches.
 */
#include "card_games/hearts_core/widgets/Board.h"

#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/DeviceManager.h"

namespace qrn::card_games::hearts_core {

using namespace client_core;

namespace {

// In design pixels.
constexpr platform::Rectangle GRID{64, 64, 32, 32};
constexpr double RIM_AND_SHADOW = 40;

} // namespace

Board::Board(const platform::Rectangle& area)
    : NineSliceImage(AssetManager::texture("shared/board"), GRID, DeviceManager::scaleFactor()) {
    const double margin = DeviceManager::scaled(RIM_AND_SHADOW);
    // At a scale of 1, an area 300 wide gives a board 380 wide that starts 40 further left.
    const platform::Rectangle whole = area.inflated(margin, margin);
    setPosition(whole.topLeft());
    setSize(whole.width, whole.height);
    setTouchable(false);
}

} // namespace qrn::card_games::hearts_core
