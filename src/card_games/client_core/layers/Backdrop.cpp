/*
 * Composes a screen's background from the bottom up: tiled felt, a translucent gradient, a frame
 * that gets its wood through a mask filter, and the frame's outline. The order of the calls is the
 * stacking order, since each adds on top of the layer. Sizes come from the device's screen and
 * scale factor at the time of the call.
 */
#include "card_games/client_core/layers/Backdrop.h"

#include "card_games/client_core/filters/MaskFilter.h"
#include "card_games/client_core/layers/Layer.h"
#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "platform/display/NineSliceImage.h"

namespace qrn::card_games::client_core {

using namespace platform;

namespace {

constexpr double FELT_SCALE = 1.2;
constexpr double SHADING_ALPHA = 0.35;
constexpr double FRAME_SCALE = 2;
// The outline is slightly larger than the screen: at 1000 by 800 it measures 1003 by 804.
constexpr Point OUTLINE_REACH{1.003, 1.005};

// The grid is the part of the picture that stretches. TABLE leaves the switch and takes the value
// at the end.
Rectangle gridOf(backdrop::Frame frame) {
    switch (frame) {
    case backdrop::Frame::MAIN_MENU:
        return {150, 150, 70, 70};
    case backdrop::Frame::SIMPLE:
        return {135, 135, 100, 100};
    case backdrop::Frame::TABLE:
        break;
    }
    return {140, 140, 90, 90};
}

} // namespace

void backdrop::addTo(Layer& layer, Frame frame) {
    const double width = DeviceManager::fullScreenWidth();
    const double height = DeviceManager::fullScreenHeight();
    const double frameScale = FRAME_SCALE * DeviceManager::scaleFactor();

    layer.setTileBackground(AssetManager::texture("play_scene/background"),
                            FELT_SCALE * DeviceManager::scaleFactor());
    layer.setStretchBackground(AssetManager::texture("shared/bg_gradient"), SHADING_ALPHA);

    const auto border =
        layer.add<NineSliceImage>(AssetManager::texture("main_menu_scene/border"), gridOf(frame), frameScale);
    border->setSize(width, height);
    // The filter refers to the border weakly while the border owns the filter, so the two do not
    // keep each other alive.
    border->setFilter(std::make_shared<MaskFilter>(border, MaskFilter::TEXTURE_MASK,
                                                   AssetManager::texture("main_menu_scene/wood_background")));
    layer.setScale9Background(AssetManager::texture("main_menu_scene/outline"), gridOf(frame), frameScale,
                              Rectangle{0, 0, OUTLINE_REACH.x * width, OUTLINE_REACH.y * height});
    layer.setCacheMode(CacheMode::OPAQUE);
}

} // namespace qrn::card_games::client_core
