/*
 * Presents a shot moon: the local player gets a dialog whose choice goes to the engine, while
 * another player's shot appears as an alert that stays until it is closed.
 */
#include "card_games/hearts_core/scenes/play/Mooning.h"

#include "card_games/client_core/managers/SoundManager.h"
#include "card_games/client_core/managers/SoundNames.h"
#include "card_games/hearts_core/widgets/MoonDialog.h"

#include <utility>

namespace qrn::card_games::hearts_core {

using namespace client_core;

bool Mooning::applyMoonTurn(const LogEntry& entry, const Done& done) {
    const bool mine = seatOf(entry.player) == TableView::MY_SEAT;
    // Clears what an earlier moon may have left, so that two are not shown together.
    close();
    SoundManager::instance().playSound(sound::GUN_SHOT);
    if (!mine) {
        _preMoonMessage = _view.alert(entry.player + " shot the moon!",
                                      {.duration = AlertOptions::UNTIL_CLOSED, .openCallback = done});
        return true;
    }
    // The choice is already made, so nothing opens and done is dropped; false tells the caller not
    // to wait.
    if (entry.answered)
        return false;
    _view.moonDialog().show(TableView::TWEEN_SPEED, done,
                            weakly([this](MoonRule rule) { _engine.chooseMoon(rule); }));
    return true;
}

void Mooning::close() {
    _view.moonDialog().hide();
    if (const auto message = std::exchange(_preMoonMessage, nullptr))
        message->close();
}

} // namespace qrn::card_games::hearts_core
