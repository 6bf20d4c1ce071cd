/*
 * Builds the table's widgets once, in the constructor, and places them by shares of the screen's
 * size on the background, game and HUD layers. The phases then reach the widgets through the
 * accessors and change them directly, so little state is kept here beyond the pointers. The
 * waiting signs are the exception: their text and spinner are handled only through the methods
 * here. Alerts go to a separate layer that the caller supplies.
 */
#include "card_games/hearts_core/scenes/play/TableView.h"

#include "card_games/client_core/layers/Layer.h"
#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/scenes/Scene.h"
#include "card_games/client_core/widgets/PlayerLayers.h"
#include "card_games/client_core/widgets/ScaledButton.h"
#include "card_games/client_core/widgets/ScaledTextField.h"
#include "card_games/client_core/widgets/Spinner.h"
#include "card_games/hearts_core/scenes/play/TableBackdrop.h"
#include "card_games/hearts_core/widgets/Choices.h"
#include "card_games/hearts_core/widgets/ExpressionPopup.h"
#include "card_games/hearts_core/widgets/MoonDialog.h"

namespace qrn::card_games::hearts_core {

using namespace client_core;
using namespace platform;

namespace {

// The values are indexes into the scene's layers, so their order has to match the order in which
// the scene holds them.
enum LayerIndex { BACKGROUND_LAYER, GAME_LAYER, HUD_LAYER };

constexpr HandDisplayOptions FAN{.cardScale = 0.9, .radius = 100, .degDiff = 7};
constexpr double PASS_BUTTON_SCALE = 1.75;
constexpr int WAITING_FONT_SIZE = 80;

// As shares of the screen's size.
constexpr std::array<Point, TableView::SEAT_COUNT> SEAT_CENTERS{
    {{0.1, 0.63}, {0.1, 0.2}, {0.5, 0.12}, {0.905, 0.2}}};

} // namespace

// The layers and the screen's size are set in the initializer list because the helpers called in
// the body place their widgets by them.
TableView::TableView(Scene& scene, Layer& alertLayer, std::shared_ptr<const DeckBase> deck)
    : _deck(std::move(deck)),
      _gameLayer(scene.getLayer(GAME_LAYER)),
      _hudLayer(scene.getLayer(HUD_LAYER)),
      _alertLayer(alertLayer),
      _width(DeviceManager::fullScreenWidth()),
      _height(DeviceManager::fullScreenHeight()) {
    addTableBackdrop(scene.getLayer(BACKGROUND_LAYER));
    addWaitingSigns();
    addHands();
    _choices = _gameLayer.add<Choices>(*_deck);
    _choices->setPosition(_width / 2, _height / 2);
    addButtons();
    _moonDialog = _hudLayer.add<MoonDialog>();
    _moonDialog->setPosition(_width / 2, _height / 2);
    addSeats();
    _expressionPopup = _hudLayer.add<ExpressionPopup>();
    _expressionPopup->hide(false);
}

// Zero stands for an unknown start and gets its own text, so the player is not told of 0 seconds.
// A value of 30 reads "Game start in 30 seconds or less...".
void TableView::updateWaitingText(int seconds) {
    _waitingText->setText(seconds != 0 ? "Game start in " + std::to_string(seconds) + " seconds or less..."
                                       : "Waiting for players...");
}

void TableView::endWaiting() {
    _waitingText->setVisible(false);
    _spinner->stop();
}

std::shared_ptr<AlertPopup> TableView::alert(const std::string& message, AlertOptions options) {
    return _alertLayer.add<AlertPopup>(message, std::move(options));
}

// The seats are held here by unique_ptr and were only lent the layers to draw on, so they are
// disposed of here.
void TableView::dispose() {
    for (const auto& seat : _players)
        seat->dispose();
}

void TableView::addWaitingSigns() {
    _spinner = _hudLayer.add<Spinner>(AssetManager::texture("shared/spinner"));
    _spinner->centerAt(_width / 2, _height / 2);
    _spinner->start();

    _waitingText = _gameLayer.add<ScaledTextField>(0.3 * _width, 0.3 * _height, "", "Neuton",
                                                   WAITING_FONT_SIZE, 0x000000, true);
    _waitingText->setAutoScale(true);
    // One spinner height below the middle keeps the text clear of the spinner, which is centered
    // there.
    _waitingText->centerAt(_width / 2, _height / 2 + _spinner->height());
    updateWaitingText(0);
}

void TableView::addHands() {
    _hands[MY_SEAT] = _gameLayer.add<Hand>(true, Hand::OVERLAP_MODE_AUTO);
    // Seat 0 sits at the bottom, a fifth of a card's height above the lower edge.
    myHand().setPosition(_width / 2, _height - 0.2 * Card::cardHeight());

    // The fans open into the table from just beyond the screen's edge.
    const auto addFan = [this](int seat, double degrees, Point origin) {
        // An opponent's hand is a smaller fan, turned to open towards the middle of the table.
        // With a radius of 100, seat 1 starts at (-25, -25) and faces down to the right, seat 2
        // starts 110 above the top edge and faces down, and seat 3 mirrors seat 1.
        _hands.at(seat) = _gameLayer.add<Hand>(false, Hand::OVERLAP_MODE_FAN, true, FAN);
        hand(seat).setRotation(degreesToRadians(degrees));
        hand(seat).setPosition(origin);
    };
    addFan(1, 135, {-0.25 * FAN.radius, -0.25 * FAN.radius});
    addFan(2, 180, {_width / 2, -1.1 * FAN.radius});
    addFan(3, 225, {_width + 0.25 * FAN.radius, -0.25 * FAN.radius});
}

void TableView::addButtons() {
    _passButton = ScaledButton::fromAssetManager("play_scene/pass_left", "", "", "", "", PASS_BUTTON_SCALE);
    _passButton->centerAt(_width / 2, _height / 2);
    _passButton->setVisible(false);
    _hudLayer.addChild(_passButton);

    _pauseButton = _hudLayer.add<ScaledButton>("play_scene/pause");
    _pauseButton->alignPivot(HAlign::RIGHT, VAlign::CENTER);
    _pauseButton->scaleToHeight(0.18 * _height);
    // The margin is a share of the height, like the button's own size, so the two keep their
    // proportion on wider screens.
    _pauseButton->setPosition(_width - 0.0675 * _height, _height / 2);
}

void TableView::addSeats() {
    const auto layers = _hudLayer.add<PlayerLayers>();
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        _players[seat] = std::make_unique<HeartsPlayer>(*layers);
        // On a screen of 1000 by 500, seat 3 lands at (905, 100).
        player(seat).setPosition({SEAT_CENTERS[seat].x * _width, SEAT_CENTERS[seat].y * _height});
    }
}

} // namespace qrn::card_games::hearts_core
