#pragma once

namespace qrn::card_games::client_core {
class Layer;
}

namespace qrn::card_games::hearts_core {

// The framed felt with the three corners behind the opponents' fans, for the table and the result screen.
void addTableBackdrop(client_core::Layer& layer);

} // namespace qrn::card_games::hearts_core
