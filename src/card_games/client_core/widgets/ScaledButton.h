#pragma once

#include "platform/display/Button.h"

namespace qrn::card_games::client_core {

// A texture button, scaled to the device and by a factor of its own.
class ScaledButton : public platform::Button {
public:
    using TexturePtr = std::shared_ptr<platform::Texture>;

    explicit ScaledButton(TexturePtr upState, const std::string& text = "", TexturePtr downState = nullptr,
                          TexturePtr overState = nullptr, TexturePtr disabledState = nullptr,
                          double scale = 1);

    // The usual button: the named picture, and that name with "-down" while it is pressed.
    explicit ScaledButton(const std::string& name, double scale = 1);

    // A state with an empty name has no texture.
    static std::shared_ptr<ScaledButton>
    fromAssetManager(std::string_view upStateName, const std::string& text = "",
                     std::string_view downStateName = "", std::string_view overStateName = "",
                     std::string_view disabledStateName = "", double scale = 1);
};

} // namespace qrn::card_games::client_core
