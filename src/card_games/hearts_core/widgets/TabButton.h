#pragma once

#include "card_games/client_core/widgets/ScaledButton.h"

namespace qrn::card_games::hearts_core {

// The button of a tab, which stays down for as long as its tab is the selected one.
class TabButton : public client_core::ScaledButton {
public:
    TabButton(const std::string& name, double scale) : ScaledButton(name, scale), _normal(upState()) {}

    void setSelected(bool selected) { setUpState(selected ? downState() : _normal); }

private:
    TexturePtr _normal;
};

} // namespace qrn::card_games::hearts_core
