/*
 * Builds a form of two columns, portrait, name field and OK button on the left and the avatar
 * picker on the right, and carries a name change through from there. Enter and the OK button both
 * lead to save(), which checks the name on the device before requestChange() stores it and starts
 * the server request. While the request is under way the running spinner serves as the lock that
 * keeps a second save out. The answer ends in an alert, after which the player either moves on
 * through proceed() or stays to try another name.
 */
#include "card_games/hearts_core/scenes/PickName.h"

#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/AvatarManager.h"
#include "card_games/client_core/managers/ConfigManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/services/ChangeService.h"
#include "card_games/client_core/widgets/AvatarPortrait.h"
#include "card_games/client_core/widgets/ScaledButton.h"
#include "card_games/client_core/widgets/ScaledImage.h"
#include "card_games/client_core/widgets/ScaledTextField.h"
#include "card_games/client_core/widgets/Spinner.h"
#include "card_games/hearts_core/widgets/AvatarPicker.h"
#include "names/PlayerNames.h"
#include "platform/controls/TextInput.h"

#include <fmt/core.h>

namespace qrn::card_games::hearts_core {

using namespace client_core;
using platform::Event;

namespace {

constexpr const char* FAILURE_TITLE = "Name Change Failure";

// Handed to the portrait together with the avatar circle's texture.
constexpr std::uint32_t DISC_COLOR = 0x7FAFFF;
constexpr std::uint32_t NAME_COLOR = 0x333333;
constexpr double NAME_BACKGROUND_ALPHA = 0.1;
constexpr int TITLE_FONT_SIZE = 90;
constexpr int NAME_FONT_SIZE = 60;

// In design pixels. The two columns move apart on a wider screen by a quarter of what it adds.
constexpr double LEFT_COLUMN = -580;
constexpr double RIGHT_COLUMN = 380;
constexpr double TITLE_Y = 190;
constexpr double PORTRAIT_Y = 610;
constexpr double PORTRAIT_SIZE = 420;
constexpr double BANNER_Y = 900;
// A little above the banner's centre: 893 against 900 design pixels.
constexpr double FIELD_Y = 893;
constexpr platform::Point FIELD_SIZE{440, 84};
constexpr double OK_Y = 1150;
constexpr double PICKER_Y = 800;

} // namespace

PickName::PickName(const PickNameOptions& opts) : Simple(opts), _afterSaveCallback(opts.afterSaveCallback) {}

void PickName::setup() {
    Simple::setup();
    const double width = DeviceManager::fullScreenWidth();
    const auto title =
        hudLayer().add<ScaledTextField>(width / 2, DeviceManager::scaled(2 * TITLE_FONT_SIZE),
                                        "Edit your name...", "Neuton", TITLE_FONT_SIZE, 0xFFFFFF);
    title->centerAt(width / 2, DeviceManager::scaled(TITLE_Y));

    // Each column moves outwards by an eighth of the extra width, which makes a quarter between
    // the two. If the screen is 800 pixels wider than the scaled standard width, spread is 100 and
    // the columns stand 200 pixels farther apart. At exactly the standard width it is 0.
    const double spread = (width - DeviceManager::scaled(DeviceManager::STANDARD_WIDTH)) / 8;
    const double left = width / 2 + DeviceManager::scaled(LEFT_COLUMN) - spread;
    addPortrait(left);
    addNameField(left);
    addOkButton(left);
    addPicker(width / 2 + DeviceManager::scaled(RIGHT_COLUMN) + spread);
}

void PickName::addPortrait(double centerX) {
    // The portrait and the picker both start from the stored player avatar, so they agree before
    // the first choice.
    _portrait = hudLayer().add<AvatarPortrait>(AvatarManager::instance().playerAvatar(),
                                               DeviceManager::scaled(PORTRAIT_SIZE), "shared/avatar_circle",
                                               DISC_COLOR);
    _portrait->setPosition(centerX, DeviceManager::scaled(PORTRAIT_Y));
    hudLayer()
        .add<ScaledImage>("shared/avatar_name_banner")
        ->centerAt(centerX, DeviceManager::scaled(BANNER_Y));
}

void PickName::addNameField(double centerX) {
    const auto background = std::make_shared<platform::Quad>(1, 1, 0x000000);
    background->setAlpha(NAME_BACKGROUND_ALPHA);

    _nameField = hudLayer().add<platform::TextInput>();
    _nameField->setBackground(background);
    _nameField->setStyle(
        {"Helvetica", static_cast<double>(DeviceManager::scaledFontSize(NAME_FONT_SIZE)), NAME_COLOR});
    _nameField->setAlign(platform::TextAlign::CENTER);
    // A fixed cap on typing. The configured minimum and maximum are checked later, in accepts().
    _nameField->setMaxChars(names::MAX_LENGTH);
    _nameField->setPrompt("Click Here");
    _nameField->setText(SettingsManager::fetch(setting::NAME));
    _nameField->setSize(DeviceManager::scaled(FIELD_SIZE.x), DeviceManager::scaled(FIELD_SIZE.y));
    _nameField->centerAt(centerX, DeviceManager::scaled(FIELD_Y));
    _subscriptions += _nameField->addEventListener(platform::TextInput::ENTER, this, &PickName::save);
}

void PickName::addOkButton(double centerX) {
    // The spinner and the button share one centre, because setWaiting() puts the one in the place
    // of the other.
    _spinner = hudLayer().add<Spinner>(AssetManager::texture("shared/spinner"));
    _spinner->centerAt(centerX, DeviceManager::scaled(OK_Y));
    _okButton = hudLayer().add<ScaledButton>("pick_name_scene/ok");
    _okButton->centerAt(centerX, DeviceManager::scaled(OK_Y));
    _subscriptions += _okButton->addEventListener(Event::TRIGGERED, this, &PickName::save);
}

void PickName::addPicker(double centerX) {
    _picker = hudLayer().add<AvatarPicker>(AvatarManager::instance().playerAvatar());
    _picker->setPosition(centerX, DeviceManager::scaled(PICKER_Y));
    // A choice changes just the portrait here. It is stored in requestChange(), so leaving the
    // screen without saving keeps the old avatar.
    _subscriptions +=
        _picker->addEventListener(Event::CHANGE, [this] { _portrait->setAvatarName(_picker->choice()); });
}

// Hiding the OK button does not stop the Enter key, which also ends up here, so the spinner is
// asked as well. Without that test a second Enter during a request would start another one.
void PickName::save() {
    _nameField->clearFocus();
    const std::string name = _nameField->text();
    if (!_spinner->running() && accepts(name))
        requestChange(name);
}

// Tells the player why not.
bool PickName::accepts(const std::string& name) {
    // The length limits come from the configuration, and the alert is built from the same two
    // values, so the text stays right when they change.
    const Configuration& config = ConfigManager::instance().config();
    if (!names::isWellFormed(name, config.minNameLength, config.maxNameLength)) {
        continueAlert(fmt::format("Name must be {} to {} characters long,\nletters and numbers only.",
                                  config.minNameLength, config.maxNameLength),
                      FAILURE_TITLE);
        return false;
    }
    // Comes after the form check, so a badly formed name gets the message about length and
    // characters. A banned name is turned down with the words used for a taken one, and without a
    // request to the server.
    if (names::isBanned(name)) {
        continueAlert("Someone else already has this name.", FAILURE_TITLE);
        return false;
    }
    return true;
}

// Expects a name that accepts() has passed. Both values are stored before the request starts,
// which is why change_failed() can tell the player that the name is on the device.
void PickName::requestChange(const std::string& name) {
    setWaiting(true);
    SettingsManager::update(setting::NAME, name);
    AvatarManager::instance().setPlayerAvatar(_picker->choice());
    tracker().run<ChangeService>(
        name, _picker->choice(),
        ChangeService::Options{
            .onSuccess = [this](auto& service) { change_answered(service.result()->success); },
            .onFailure = [this](auto&) { change_failed(); },
        });
}

// Handles an answer that did arrive, whether yes or no. Waiting ends first in both cases, since a
// refusal leaves the player on this screen and save() would ignore a new attempt while the spinner
// runs.
void PickName::change_answered(bool granted) {
    setWaiting(false);
    if (granted) {
        continueAlert("Your name has been updated successfully!", "Name Changed",
                      weakly([this] { proceed(); }));
        return;
    }
    continueAlert("Someone else already has this name or\nyou are unable to change it because you are\n"
                  "currently in a multi-player game.",
                  FAILURE_TITLE);
}

// No usable answer came. Unlike a refusal this still leads on to proceed(), as the stored name is
// enough for playing alone.
void PickName::change_failed() {
    setWaiting(false);
    continueAlert("Your name has been saved on your device only.\nThe server is unavailable.", FAILURE_TITLE,
                  weakly([this] { proceed(); }));
}

void PickName::setWaiting(bool waiting) {
    _okButton->setVisible(!waiting);
    if (waiting)
        _spinner->start();
    else
        _spinner->stop();
}

// An empty std::function tests as false, so a scene opened without a callback goes to the main
// menu.
void PickName::proceed() {
    if (_afterSaveCallback)
        _afterSaveCallback();
    else
        transitionToMainMenu();
}

} // namespace qrn::card_games::hearts_core
