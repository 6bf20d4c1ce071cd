/*
 * Shows a message, loads the chosen deck through a runner with a single step, and then opens the
 * table. A deck that arrives completes the task, and the runner's FINISHED event leads on to Play.
 * A failure shows an alert that returns to the main menu. The delayed start shares ownership of
 * the runner, so the loading does not depend on this screen staying alive.
 */
#include "card_games/hearts_core/scenes/LoadPlay.h"

#include "card_games/client_core/events/RunnerEvent.h"
#include "card_games/client_core/helpers/Timers.h"
#include "card_games/client_core/layers/Layer.h"
#include "card_games/client_core/managers/DeckManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/SceneManager.h"
#include "card_games/client_core/runners/OrderedRunner.h"
#include "card_games/client_core/widgets/ScaledTextField.h"
#include "card_games/hearts_core/scenes/Play.h"

namespace qrn::card_games::hearts_core {

using namespace client_core;

namespace {

constexpr int FONT_SIZE = 60;

} // namespace

LoadPlay::LoadPlay(const LoadPlayOptions& opts)
    : Simple(opts), _engineClass(opts.engineClass), _runner(std::make_shared<OrderedRunner>()) {}

void LoadPlay::setup() {
    Simple::setup();
    const double width = DeviceManager::fullScreenWidth();
    const double height = DeviceManager::fullScreenHeight();
    hudLayer()
        .add<ScaledTextField>(0.5 * width, 0.3 * height, "Game is starting now...", "Verdana", FONT_SIZE,
                              0xFFFFFF, true)
        ->centerAt(width / 2, height / 2);

    // The failure callback goes through weakly and not through a bare this, since the deck manager
    // may answer after the player has left.
    _runner->addFunc(
        [failed = weakly([this] { deck_failed(); })](const std::shared_ptr<Task>& task) {
            DeckManager& decks = DeckManager::instance();
            decks.setCardStyle(decks.deckKey(), [task, failed](const std::shared_ptr<DeckBase>& deck) {
                // A null deck means failure. The task then stays uncompleted, so that the runner
                // does not finish and open the table behind the alert.
                if (deck)
                    task->completed();
                else
                    failed();
            });
        },
        "load_deck");
    // Subscribed before the run is scheduled, so the event cannot be missed.
    _subscriptions += _runner->addEventListener(RunnerEvent::FINISHED, this, &LoadPlay::runner_finished);
    // The message is on the screen before the work begins.
    Timers::delayOnce(0, [runner = _runner] { runner->run(); });
}

// The table would have no cards to show. A new size of the window tries again.
void LoadPlay::deck_failed() {
    continueAlert("The cards could not be drawn, so the game cannot start.", "We're sorry :-(",
                  weakly([this] { transitionToMainMenu(); }));
}

// Hands the engine choice on as it came, including an empty one.
void LoadPlay::runner_finished() {
    SceneManager::instance().transitionToClass<Play>({{}, _engineClass});
}

} // namespace qrn::card_games::hearts_core
