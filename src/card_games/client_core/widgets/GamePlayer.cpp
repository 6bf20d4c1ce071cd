/*
 * Builds the parts of one table seat on shared layers and keeps their place, text, colour and
 * expression up to date. The constructor creates everything through initUI, but the parts get
 * their places only when setPosition runs reposition. Name and timeout share one text field,
 * filled by updateText. An expression lasts until its timer calls clearExpression, and taps on the
 * avatar reach the owner through the click callback.
 */
#include "card_games/client_core/widgets/GamePlayer.h"

#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/AvatarManager.h"
#include "card_games/client_core/managers/ConfigManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/widgets/AvatarImage.h"
#include "card_games/client_core/widgets/ContainerButton.h"
#include "card_games/client_core/widgets/PlayerLayers.h"
#include "card_games/client_core/widgets/ScaledTextField.h"
#include "platform/codecs/Encoding.h"
#include "platform/display/Image.h"

namespace qrn::card_games::client_core {

using namespace platform;

namespace {

constexpr int NAME_FONT_SIZE = 50;
// The ring's picture includes its shadow, so its centre lies off that of the picture.
constexpr Point RING_CENTER{0.495, 0.49};

std::shared_ptr<Texture> ringTexture(bool active) {
    return AssetManager::texture(active ? "shared/avatar_circle_yellow" : "shared/avatar_circle_blue");
}

} // namespace

GamePlayer::GamePlayer(PlayerLayers& layers) : _layers(layers.layers()) {
    initUI();
    // The button exists only once initUI has run. The callback and the player id are read at the
    // time of the tap, so both may be set or changed later.
    _avatarTap = _avatarButton->addEventListener(Event::TRIGGERED, [this] {
        if (_clickCallback)
            _clickCallback(_playerId);
    });
}

void GamePlayer::setPosition(Point position) {
    _position = {std::trunc(position.x), std::trunc(position.y)};
    reposition();
}

Point GamePlayer::cardDestination() const {
    // The point is in the button's own unscaled coordinates, where the avatar is AVATAR_SIZE wide;
    // localToGlobal applies the scale and the position.
    return _avatarButton->localToGlobal(Point{0.5, 0.5} * AvatarManager::AVATAR_SIZE);
}

void GamePlayer::setPlayerId(std::string playerId) {
    _playerId = std::move(playerId);
    updateText();
}

void GamePlayer::setAvatarName(const std::string& name) {
    _avatar->setAvatarName(name);
}

void GamePlayer::setTimeout(std::string timeout) {
    _timeout = std::move(timeout);
    updateText();
}

void GamePlayer::setActive(bool active) {
    _avatarBg->setTexture(ringTexture(active));
}

void GamePlayer::setDisconnected(bool disconnected) {
    const std::uint32_t color = disconnected ? DISCONNECT_COLOR : 0xFFFFFF;
    _avatar->tint(color);
    // The score badge is null unless a subclass has made one, hence the test.
    for (const auto& part : {_avatarBg, _nameBanner, _scoreBg})
        if (part)
            part->setColor(color);
}

void GamePlayer::emote(const std::string& expression, double seconds) {
    _avatar->setExpression(expression);
    _boredOverlay->setVisible(expression == "bored");
    // Runs once after the given seconds, converted to milliseconds, and brings back the default
    // expression.
    _expressionTimer.start(seconds * 1000, 1, [this] { clearExpression(); });
}

void GamePlayer::clearExpression() {
    _avatar->setExpression(AvatarManager::DEFAULT_EXPRESSION);
    _boredOverlay->setVisible(false);
}

void GamePlayer::dispose() {
    // The timer and the tap listener both call back into this object, so they must end before it
    // goes.
    _expressionTimer.stop();
    _avatarTap.cancel();
}

double GamePlayer::playerHeight() const {
    return PLAYER_HEIGHT * DeviceManager::scaleFactor();
}

// The avatar button is placed by its top left corner, the other parts by their pivots. At a scale
// factor of 1 the height is 270, so the button starts 135 pixels left of and above the centre.
void GamePlayer::reposition() {
    const double height = playerHeight();
    _avatarBg->setPosition(_position);
    _avatarButton->setPosition(_position - Point{0.5, 0.5} * height);
    _nameBanner->setPosition(_position + Point{0, 0.42 * _avatarBg->height()});
    _nameField->setPosition(_position + Point{0, 0.4 * _avatarBg->height()});
    _boredOverlay->setPosition(_position - Point{0.5, 0.25} * height);
}

std::shared_ptr<Image> GamePlayer::addTextBackground(const std::string& texture, double height) {
    auto image = _layers.at(TEXT_BG_LAYER)->add<Image>(AssetManager::texture(texture));
    image->alignPivot();
    image->scaleToHeight(height);
    // The name banner covers the lower part of the avatar, and taps there must still reach the
    // avatar button.
    image->setTouchable(false);
    return image;
}

std::shared_ptr<ScaledTextField> GamePlayer::addText(int fontSize) {
    auto field = _layers.at(TEXT_LAYER)
                     ->add<ScaledTextField>(0.4 * DeviceManager::fullScreenWidth(),
                                            0.3 * DeviceManager::fullScreenHeight(), "", "NeutonBitmap",
                                            fontSize, 0x000000, true);
    field->alignPivot();
    field->setTouchable(false);
    return field;
}

void GamePlayer::initUI() {
    // During construction a subclass's override of playerHeight is out of reach, so these sizes
    // come from the base height.
    const double height = GamePlayer::playerHeight();

    _avatarBg = _layers.at(AVATAR_BG_LAYER)->add<Image>(ringTexture(false));
    // The pivot counts in the picture's unscaled pixels, so it is taken from the width and height
    // before scaling.
    _avatarBg->setPivot(RING_CENTER.x * _avatarBg->width(), RING_CENTER.y * _avatarBg->height());
    _avatarBg->scaleToHeight(BACKGROUND_PADDING * height);

    _avatar = std::make_shared<AvatarImage>(AvatarManager::DEFAULT_AVATAR);
    _avatarButton = _layers.at(AVATAR_LAYER)->add<ContainerButton>(_avatar);
    _avatarButton->setScale(height / AvatarManager::AVATAR_SIZE);

    _nameBanner = addTextBackground("shared/avatar_name_banner", 0.4 * height);
    _nameField = addText(NAME_FONT_SIZE);
    // Needs the banner at its final size, since the text is fitted to 0.8 of its width.
    _nameField->fitOnOneLine(BANNER_TEXT_WIDTH * _nameBanner->width());
    _boredOverlay = addTextBackground("avatars/avatar_bored_zzz", 0.1 * DeviceManager::fullScreenHeight());
    _boredOverlay->setVisible(false);
}

void GamePlayer::updateText() {
    // A timeout takes precedence over the name: "5" shows as "5 seconds...", and an empty one
    // brings back the player id, cut to the configured length.
    _nameField->setText(_timeout.empty() ? encoding::firstCharacters(
                                               _playerId, ConfigManager::instance().config().maxNameLength)
                                         : _timeout + " seconds...");
}

} // namespace qrn::card_games::client_core
