/*
 * Offers two buttons, each bound to one `MoonRule`, on a background that fades in. `show` keeps
 * the choice callback for the buttons and hands `onShown` to the fade; a tap hides the dialog and
 * reports the rule. `hide` closes it without a choice and takes a running fade off the juggler.
 */
#include "card_games/hearts_core/widgets/MoonDialog.h"

#include "card_games/client_core/managers/JuggleManager.h"
#include "card_games/client_core/widgets/ScaledButton.h"
#include "card_games/client_core/widgets/ScaledImage.h"

namespace qrn::card_games::hearts_core {

using namespace client_core;
using namespace platform;

namespace {

constexpr double SCALE = 1.5;

} // namespace

MoonDialog::MoonDialog() {
    const auto background = add<ScaledImage>("play_scene/moon_background", SCALE);
    background->centerAt(0, 0);
    addButton("play_scene/moon_plus", 0.3 * background->height(), MoonRule::OLD);
    addButton("play_scene/moon_minus", -0.07 * background->height(), MoonRule::NEW);
    setVisible(false);
}

void MoonDialog::show(double seconds, std::function<void()> onShown, ChoiceCallback onChoice) {
    // Stored before the dialog becomes visible, because the buttons call it as soon as they can be
    // tapped.
    _onChoice = std::move(onChoice);
    setAlpha(0);
    setVisible(true);
    auto fade = std::make_shared<Tween>(*this, seconds, Easing::EASE_OUT);
    fade->fadeTo(1).onComplete(std::move(onShown));
    JuggleManager::juggler().add(std::move(fade));
}

void MoonDialog::hide() {
    JuggleManager::juggler().removeTweens(*this);
    setVisible(false);
}

void MoonDialog::addButton(const char* texture, double y, MoonRule rule) {
    const auto button = ScaledButton::fromAssetManager(texture, "", "", "", "", SCALE);
    button->centerAt(0, y);
    addChild(button);
    _subscriptions += button->addEventListener(Event::TRIGGERED, [this, rule] {
        // The fade runs on, since whoever showed the dialog waits for its end.
        if (visible()) {
            // Hiding first makes the check above fail for a further tap, so a showing reports at
            // most one choice. The choice can come before `onShown`, as the buttons also work
            // during the fade.
            setVisible(false);
            _onChoice(rule);
        }
    });
}

} // namespace qrn::card_games::hearts_core
