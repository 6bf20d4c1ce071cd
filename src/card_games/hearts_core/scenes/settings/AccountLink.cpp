/*
 * Builds the caption and the two buttons of an account link, and turns each outcome of linking
 * into an alert. Both buttons lie on the same spot, and updateButtons shows one of them by asking
 * the subclass whether the player is logged in. A subclass signs him in and passes reporting() to
 * its link service, whose callbacks end in report. That shows the alert, refreshes the buttons and
 * so tells the listeners.
 */
#include "card_games/hearts_core/scenes/settings/AccountLink.h"

#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/scenes/Scene.h"
#include "card_games/client_core/widgets/ScaledButton.h"
#include "card_games/client_core/widgets/ScaledImage.h"

#include <fmt/core.h>

namespace qrn::card_games::hearts_core {

using namespace client_core;
using platform::Event;

namespace {

constexpr const char* FOLDER = "settings_scene/account/";
constexpr const char* SORRY = "We're sorry :-(";

// In design pixels.
constexpr double CAPTION_Y = -70;
constexpr double BUTTON_Y = 40;

} // namespace

// isLoggedIn is still pure virtual while this base is being built, so the buttons are not updated
// here: the owner must call updateButtons once the subclass is complete. The platform name is kept
// as a view, so its text must outlive the link.
AccountLink::AccountLink(Scene& scene, std::string_view platformName, const Pictures& pictures)
    : _scene(scene), _platformName(platformName) {
    add<ScaledImage>(FOLDER + pictures.caption)->centerAt(0, DeviceManager::scaled(CAPTION_Y));
    _loginButton = addButton(pictures.login, &AccountLink::logIn);
    _logoutButton = addButton(pictures.logout, &AccountLink::logout_triggered);
}

std::shared_ptr<platform::DisplayObject> AccountLink::addButton(const std::string& picture,
                                                                void (AccountLink::*action)()) {
    // The action may be a pointer to the virtual logIn, and calling through it still reaches the
    // subclass's override.
    const auto button = add<ScaledButton>(FOLDER + picture);
    button->centerAt(0, DeviceManager::scaled(BUTTON_Y));
    _subscriptions += button->addEventListener(Event::TRIGGERED, this, action);
    return button;
}

void AccountLink::updateButtons() {
    _loginButton->setVisible(!isLoggedIn());
    _logoutButton->setVisible(isLoggedIn());
    // Comes last, so that a listener finds the buttons already switched.
    dispatchEvent(Event(Event::CHANGE));
}

LinkService::Options AccountLink::reporting() {
    return {.onSuccess = weakly([this](auto& service) {
                // A call that went through can still carry a refusal, which gets the verify alert.
                // A failed call gets the link alert.
                service.result()->success ? linkSuccessAlert() : verifyFailureAlert();
            }),
            .onFailure = weakly([this](auto&) { linkFailureAlert(); })};
}

void AccountLink::report(std::string message, std::string title) {
    _scene.continueAlert(std::move(message), std::move(title));
    updateButtons();
}

void AccountLink::linkFailureAlert() {
    report(
        fmt::format("We were unable to link your {} account to the game.  Please try again.", _platformName),
        SORRY);
}

void AccountLink::logout_triggered() {
    if (!isLoggedIn())
        return;
    // Logging out comes before the alert because report asks isLoggedIn again to choose the
    // button.
    logOut();
    logoutAlert();
}

void AccountLink::logoutAlert() {
    report(fmt::format("You have successfully logged out of {}.  We recommend you stay logged in to benefit "
                       "from account linking.",
                       _platformName),
           "Logout success");
}

void AccountLink::linkSuccessAlert() {
    report(fmt::format("Your {} account has been successfully linked to the game.", _platformName),
           "Good job!");
}

void AccountLink::verifyFailureAlert() {
    report(fmt::format("We were unable to verify your {} account.  Please try again.", _platformName), SORRY);
}

} // namespace qrn::card_games::hearts_core
