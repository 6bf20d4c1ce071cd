#pragma once

namespace qrn::card_games::client_core {

class Layer;

// The felt in its wooden frame that lies behind every screen.
namespace backdrop {

// Screens differ in how much of the frame's pictures they stretch.
enum class Frame { MAIN_MENU, SIMPLE, TABLE };

// Fills a scene's bottom layer. The layer is then rendered once and kept as one opaque picture, together with
// whatever the scene adds to it, so only things that stand still belong there.
void addTo(Layer& layer, Frame frame);

} // namespace backdrop

} // namespace qrn::card_games::client_core
