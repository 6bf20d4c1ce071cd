/*
 * Runs one game from the first log entry to the result screen. The engine reports entries as
 * events; queueLogEntry() puts them in an ordered queue, and processLogEntry() hands them to the
 * entry handlers, whose completion of the task lets the next entry begin. The final result is
 * noted on arrival, ahead of its turn in the queue, and that early knowledge decides how a resize
 * or a lost connection is treated. Leaving the table saves a local game first, so that a later
 * table can go on with it.
 */
#include "card_games/hearts_core/scenes/Play.h"

#include "card_games/client_core/engine/EngineEvent.h"
#include "card_games/client_core/engine/RemoteEvent.h"
#include "card_games/client_core/events/ProcEvent.h"
#include "card_games/client_core/managers/AdManager.h"
#include "card_games/client_core/managers/DeckManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/JuggleManager.h"
#include "card_games/client_core/managers/SceneManager.h"
#include "card_games/client_core/managers/SinglePlayerManager.h"
#include "card_games/client_core/runners/OrderedRunner.h"
#include "card_games/client_core/widgets/Card.h"
#include "card_games/hearts_core/engine/HeartsLocal.h"
#include "card_games/hearts_core/engine/HeartsRemote.h"
#include "card_games/hearts_core/scenes/Interstitial.h"
#include "card_games/hearts_core/scenes/LoadPlay.h"
#include "card_games/hearts_core/scenes/MainMenu.h"
#include "card_games/hearts_core/scenes/Result.h"
#include "card_games/hearts_core/scenes/play/BadEntry.h"
#include "card_games/hearts_core/scenes/play/EntryHandlers.h"
#include "card_games/hearts_core/widgets/PausePopup.h"
#include "platform/controls/Alert.h"
#include "platform/display/Button.h"
#include "platform/runtime/Trace.h"

#include <algorithm>

namespace qrn::card_games::hearts_core {

using namespace client_core;
using platform::Alert;
using platform::Error;

namespace {

// These match the order of the tab pictures in Scores.cpp: multiplayer first, then single player.
constexpr int ONLINE_SCORES_TAB = 0;
constexpr int SINGLE_PLAYER_SCORES_TAB = 1;

// Called from the constructor's initialiser list, so a table without an engine kind fails before
// anything is built and _engineClass always holds a value.
EngineKind engineClassOf(const PlayOptions& opts) {
    if (!opts.engineClass)
        throw Error("You must provide an engine class opt.");
    return *opts.engineClass;
}

// Takes the scene as a parameter because the message may belong on this table or on the one that
// replaces it.
void showSavedGameLost(Scene& table) {
    table.continueAlert("Your saved game could not be loaded, so a new game has begun.", "Saved game lost");
}

} // namespace

Play::Play(const PlayOptions& opts)
    : Scene(opts),
      _engineClass(engineClassOf(opts)),
      _deck(DeckManager::instance().currentDeck()),
      _queuedLogEntries(std::make_shared<OrderedRunner>()) {
    if (!_deck)
        throw Error("The deck must be loaded before the play scene.");
    // A runner that has finished starts the next task inside the call that adds it.
    _queuedLogEntries->run();
}

// Defined here, where TableView is a complete type. The header only declares it, and the
// unique_ptr could not delete it there.
Play::~Play() = default;

std::string Play::trackingName() const {
    switch (_engineClass) {
    case EngineKind::LOCAL:
        return "Play-SinglePlayer";
    case EngineKind::REMOTE:
        return "Play-MultiPlayer";
    }
    return "Play-Unknown";
}

bool Play::handleBackButton() {
    transitionToMainMenu(false);
    return true;
}

// Must also work when setup() has not run. _handlers is assigned after _engine, so finding the
// handlers proves that there is an engine to dispose of.
void Play::onDispose() {
    Scene::onDispose();
    if (_view)
        _view->dispose();
    _queuedLogEntries->dispose();
    if (_handlers) {
        _handlers->dispose();
        _engine->dispose();
    }
}

void Play::setup() {
    Scene::setup();
    _view = std::make_unique<TableView>(*this, alertLayer(), _deck);
    // Called from setup() and not from the constructor, where a virtual call would not reach a
    // derived class's override.
    _engine = createEngine();
    _handlers = std::make_shared<EntryHandlers>(*_view, *_engine, [this] { saveGame(); });
    // A resumed game replays inside startGame(), so the listeners come first.
    listen();
    startGame();
}

void Play::resize() {
    if (_result) {
        // A new table would find no game to go on with.
        transitionToResult();
        return;
    }
    // The table may be about to be rebuilt or replaced, and the new one can go on only with what
    // has been saved.
    saveGame();
    if (DeckManager::instance().cardHeight() == Card::cardHeight()) {
        Scene::resize();
    } else {
        // By way of the loading screen, which provides sharp cards of the new size.
        SceneManager::instance().transitionToClass<LoadPlay>(
            {{.effect = SceneOptions::TRANSITION_INSTANT}, _engineClass});
    }
}

std::shared_ptr<IHeartsEngine> Play::createEngine() const {
    switch (_engineClass) {
    case EngineKind::LOCAL:
        return HeartsLocal::generate();
    case EngineKind::REMOTE:
        return HeartsRemote::generate();
    }
    throw Error("Unsupported engineClass for play scene.");
}

void Play::listen() {
    // Going to the background is the one way out that asks for a reconnect; the back button, the
    // pause popup and the network alert pass false.
    _subscriptions += DeviceManager::instance().addEventListener(ProcEvent::DEACTIVATE,
                                                                 [this] { transitionToMainMenu(true); });
    _subscriptions +=
        _view->pauseButton().addEventListener(platform::Event::TRIGGERED, this, &Play::showPausePopup);
    _subscriptions += _engine->addEventListener(EngineEvent::LOG_ENTRY, this, &Play::queueLogEntry);
    _subscriptions += _engine->addEventListener(
        RemoteEvent::NETWORK_ERROR,
        [this] {
            // A server may hang up as soon as it has sent the result.
            if (!_result)
                showNetworkError();
        });
    _subscriptions +=
        _engine->addEventListener(RemoteEvent::QUEUE_STATUS_RECEIVED,
                                  [this](RemoteEvent& event) { _view->updateWaitingText(event.seconds); });
}

void Play::startGame() {
    // The cast gives null for an engine that is not local, so the question about a damaged file is
    // put to single-player games alone.
    if (const auto local = std::dynamic_pointer_cast<Local>(_engine); local && local->savedGameWasDamaged())
        showSavedGameLost(*this);
    _engine->setBusyCheckFunc([] { return JuggleManager::juggler().isAnimating(); });
    // Holds just for the duration of startGame(). queueLogEntry() copies the flag into each queued
    // function, so a replayed entry keeps its mark even when its turn comes after the flag is
    // cleared.
    _isReplayingSavedGame = isSinglePlayer();
    _engine->startGame();
    _isReplayingSavedGame = false;
}

void Play::queueLogEntry(EngineEvent& event) {
    if (event.entry().cmd == LogEntry::Cmd::GAME_OVER)
        _result = event.entry().result;
    // The entry is captured by value, since the event is only borrowed and the function may run
    // much later.
    _queuedLogEntries->addFunc(weakly([this, entry = event.entry(), isSaved = _isReplayingSavedGame](
                                          const auto& task) { processLogEntry(entry, isSaved, task); }));
}

void Play::processLogEntry(const LogEntry& entry, bool isSaved, const std::shared_ptr<Task>& task) {
    if (entry.cmd == LogEntry::Cmd::GAME_OVER) {
        // The task is left uncompleted on purpose of order: nothing queued behind the last entry
        // is applied to a table that is being left.
        transitionToResult();
        return;
    }
    using enum EntryHandlers::Next;
    // Also the value that remains after a BadEntry, and it keeps the block at the end from
    // completing the task. In the normal case WHEN_DONE means that the handler calls the given
    // callback itself.
    auto next = WHEN_DONE;
    try {
        next = _handlers->apply(
            entry, [task] { task->completed(); });
    } catch (const BadEntry& error) {
        // The task never completes, and so the queue stands still for good.
        platform::trace("[play] Cannot apply entry {}: {}", entry.eventId, error.what());
        // Three outcomes: an online game offers a reconnect, a replayed local game is replaced by
        // a new one, and a local entry from live play, or a file that could not be moved, passes
        // the error on.
        if (!isSinglePlayer())
            showNetworkError();
        else if (!isSaved || !replaceDamagedGame())
            throw;
    }
    if (next != WHEN_DONE) {
        // Has to come before completed(), which gives the turn to the next entry.
        task->setExecWithTimer(next == NEXT_TICK);
        task->completed();
    }
}

// Fails when the file cannot be moved, since the next table would only meet it again.
bool Play::replaceDamagedGame() {
    SinglePlayerManager::instance().setSavedGameAside();
    if (SinglePlayerManager::instance().savedGameExists())
        return false;
    transitionToSelf();
    // The alert goes to whichever scene is current after the transition, because this one is being
    // left.
    showSavedGameLost(*SceneManager::instance().currentScene());
    return true;
}

// Serves both a broken connection and an online entry that does not fit. Both buttons leave this
// table, whose queue may have stopped.
void Play::showNetworkError() {
    Alert::show("Network disconnected...",
                "You have been disconnected from the server. Disconnects occur due to Internet problems or "
                "from missing multiple turns. You can try reconnecting or go back to the Main Menu.",
                {{"Try Again", weakly([this] { transitionToSelf(); })},
                 {"Main Menu", weakly([this] { transitionToMainMenu(false); })}},
                this);
}

void Play::showPausePopup() {
    // Half the width would not fit a very wide screen.
    const double side =
        std::min(DeviceManager::fullScreenWidth() / 2, 0.9 * DeviceManager::fullScreenHeight());
    // On a 1920 by 1080 screen the side is 960, half the width; at 2400 by 1080 it is 972, nine
    // tenths of the height.
    showPopup(std::make_shared<PausePopup>(side, side, weakly([this] { transitionToMainMenu(false); })),
              true);
}

// Does nothing for an online game, so callers need not ask which kind is running.
void Play::saveGame() {
    if (const auto local = std::dynamic_pointer_cast<Local>(_engine))
        SinglePlayerManager::instance().saveGame(*local);
}

void Play::transitionToMainMenu(bool autoReconnect) {
    saveGame();
    SceneManager::instance().transitionToClass<MainMenu>({{}, autoReconnect, _engineClass});
}

// Needs _result to be set. queueLogEntry() sets it before the last entry can be processed, and
// resize() tests it. With ads due, the interstitial receives the result screen and its options as
// the scene to open next.
void Play::transitionToResult() {
    const ResultOptions options{{},
                                *_result,
                                _handlers->playerData(),
                                isSinglePlayer() ? SINGLE_PLAYER_SCORES_TAB : ONLINE_SCORES_TAB};
    if (AdManager::instance().shouldShowAds())
        SceneManager::instance().transitionToClass<Interstitial>(
            {{}, SceneManager::classOf<Result>(options)});
    else
        SceneManager::instance().transitionToClass<Result>(options);
}

} // namespace qrn::card_games::hearts_core
