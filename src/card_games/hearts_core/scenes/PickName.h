#pragma once

#include "card_games/hearts_core/scenes/Simple.h"

namespace platform {
class TextInput;
}

namespace qrn::card_games::client_core {
class AvatarPortrait;
class Spinner;
} // namespace qrn::card_games::client_core

namespace qrn::card_games::hearts_core {

class AvatarPicker;

struct PickNameOptions : client_core::SceneOptions {
    // Where the player goes once the name is saved; the main menu when there is none.
    std::function<void()> afterSaveCallback;
};

// Where the player chooses a name and an avatar. Saving stores both on the device at once and then asks the
// server, so that single player works without it.
class PickName : public Simple {
public:
    using Options = PickNameOptions;

    explicit PickName(const PickNameOptions& opts);

    std::string trackingName() const override { return "PickName"; }

protected:
    void setup() override;

private:
    void addPortrait(double centerX);
    void addNameField(double centerX);
    void addOkButton(double centerX);
    void addPicker(double centerX);

    void save();
    bool accepts(const std::string& name);
    void requestChange(const std::string& name);
    void change_answered(bool granted);
    void change_failed();
    void setWaiting(bool waiting);
    void proceed();

    std::function<void()> _afterSaveCallback;
    std::shared_ptr<client_core::AvatarPortrait> _portrait;
    std::shared_ptr<platform::TextInput> _nameField;
    std::shared_ptr<client_core::Spinner> _spinner;
    std::shared_ptr<client_core::ScaledButton> _okButton;
    std::shared_ptr<AvatarPicker> _picker;
};

} // namespace qrn::card_games::hearts_core
