#pragma once

#include <memory>

namespace platform {
class Skin;
}

// The theme's shapes. Each call makes a new skin, for the present size of the stage.
namespace platform::skins {

// How much lower a pressed button sits, in design pixels.
constexpr double PRESS_DEPTH = 5;

std::shared_ptr<Skin> button();
std::shared_ptr<Skin> knob();
std::shared_ptr<Skin> emptyTrack();
std::shared_ptr<Skin> filledTrack();
std::shared_ptr<Skin> radioWell();
std::shared_ptr<Skin> radioDot();
std::shared_ptr<Skin> scrollTrack();
std::shared_ptr<Skin> scrollThumb();
std::shared_ptr<Skin> inputField();
// An ivory sheet in a walnut frame, and the ornament under its title.
std::shared_ptr<Skin> framedSheet();
std::shared_ptr<Skin> divider();

} // namespace platform::skins
