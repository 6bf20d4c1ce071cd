/*
 * Shows a column of expression buttons over a dimmed screen. `show` and `hide` first stop any
 * running bounce, then either jump to the end state or animate towards it. `_showing` gates the
 * buttons: an animated show sets it once a button has settled, and `hide` clears it at once, so
 * taps during the hiding bounce send nothing. Choosing an expression does not itself hide the
 * popup.
 */
#include "card_games/hearts_core/widgets/ExpressionPopup.h"

#include "card_games/client_core/events/AvatarEvent.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/widgets/ScaledButton.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

namespace qrn::card_games::hearts_core {

using namespace client_core;
using namespace platform;

namespace {

constexpr double OVERLAY_ALPHA = 0.4;
constexpr double BOUNCE_STEP_SECONDS = 0.1;
constexpr double BOUNCE_SWELL = 1.2;

void scaleThen(DisplayObject& button, double scale, std::function<void()> next) {
    auto step = std::make_shared<Tween>(button, BOUNCE_STEP_SECONDS);
    // The next step hangs on this tween's completion, so removing the tween also ends the chain.
    step->scaleTo(scale).onComplete(std::move(next));
    DisplayEngine::current().juggler().add(std::move(step));
}

} // namespace

ExpressionPopup::ExpressionPopup() {
    const auto overlay =
        add<Quad>(DeviceManager::fullScreenWidth(), DeviceManager::fullScreenHeight(), 0x000000);
    overlay->setAlpha(OVERLAY_ALPHA);
    _subscriptions +=
        overlay->addEventListener(TouchEvent::TOUCH, [this, &touched = *overlay](TouchEvent& event) {
            if (event.touchOn(touched, TouchPhase::ENDED))
                hide(true);
        });
    for (const char* expression : EXPRESSIONS)
        addButton(expression);
}

void ExpressionPopup::show(bool animated) {
    // Without this, the end of a hide still under way would make the popup vanish again.
    stopBouncing();
    setVisible(true);
    for (const auto& button : _buttons)
        button->setScale(animated ? 0 : _maxScale);
    _showing = !animated;
    if (animated)
        bounceTo(_maxScale, [this] { _showing = true; });
}

void ExpressionPopup::hide(bool animated) {
    stopBouncing();
    _showing = false;
    if (animated)
        bounceTo(0, [this] { setVisible(false); });
    else
        setVisible(false);
}

void ExpressionPopup::onDispose() {
    // The tween callbacks refer to the popup and its buttons without owning them, so they must not
    // run after disposal.
    stopBouncing();
    Sprite::onDispose();
}

void ExpressionPopup::addButton(const std::string& expression) {
    const double screenHeight = DeviceManager::fullScreenHeight();
    const auto button = std::make_shared<ScaledButton>("avatars/avatar_" + expression);
    const auto place = static_cast<double>(_buttons.size());
    button->scaleToHeight(0.1 * screenHeight);
    // The count is taken before the button joins the list, so the four centres lie at 0.42, 0.54,
    // 0.66 and 0.78 of the height.
    button->centerAt(0.25 * DeviceManager::fullScreenWidth(), (0.42 + 0.12 * place) * screenHeight);
    _subscriptions += button->addEventListener(Event::TRIGGERED, [this, expression] {
        if (_showing)
            dispatchEvent(AvatarEvent(AvatarEvent::EXPRESSION_SELECTED, expression));
    });
    addChild(button);
    _buttons.push_back(button);
    // The first button's scale serves for all of them, which relies on pictures of equal height.
    _maxScale = _buttons.front()->scaleX();
}

// `onSettled` runs once per button, so it must bear repetition. At a full scale of 0.5 a button
// goes to 0.6 in a tenth of a second and reaches `scale` in another.
void ExpressionPopup::bounceTo(double scale, const std::function<void()>& onSettled) {
    for (const auto& button : _buttons) {
        scaleThen(
            *button, BOUNCE_SWELL * _maxScale,
            [&swollen = *button, scale, onSettled] { scaleThen(swollen, scale, onSettled); });
    }
}

void ExpressionPopup::stopBouncing() {
    for (const auto& button : _buttons)
        DisplayEngine::current().juggler().removeTweens(*button);
}

} // namespace qrn::card_games::hearts_core
