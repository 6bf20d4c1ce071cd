/*
 * Turns the 52 entries of a deal into one animation. collect checks and stores each card without
 * touching the hands; once it returns true, animate sends the whole batch flying, and the cards
 * join their hands as they land.
 */
#include "card_games/hearts_core/scenes/play/Dealing.h"

#include "card_games/client_core/layers/Layer.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/JuggleManager.h"
#include "card_games/client_core/managers/SoundManager.h"
#include "card_games/client_core/managers/SoundNames.h"
#include "card_games/client_core/widgets/Card.h"
#include "card_games/hearts_core/scenes/play/BadEntry.h"

namespace qrn::card_games::hearts_core {

using namespace client_core;
using platform::Tween;

namespace {

constexpr int DECK_SIZE = 52;
constexpr double SECONDS_BETWEEN_CARDS = 0.01;
constexpr int SOUND_COUNT = 5;
constexpr double MS_BETWEEN_SOUNDS = 100;

} // namespace

bool Dealing::collect(const LogEntry& entry) {
    if (entry.dealNum == 1)
        _batch.clear();
    const int seat = receiverOf(entry);
    // Keeps the numbering free of gaps and repeats: with 4 cards stored, the next entry must be
    // number 5. A refused entry is not stored.
    BadEntry::unless(entry.dealNum == std::ssize(_batch) + 1, "The deal is out of order.");
    BadEntry::unless(_view.hand(seat).length() == 0, "Cards are dealt to a hand that is not played out.");
    _batch.push_back({seat, entry.card});
    return entry.dealNum == DECK_SIZE;
}

void Dealing::animate(const Done& done) {
    int dealNum = 0;
    for (const DealtCard& dealt : _batch) {
        ++dealNum;
        // Delays run from 0.01 s to 0.52 s and the flights take equally long, so card 52 lands
        // last and alone carries done.
        launch(dealt, SECONDS_BETWEEN_CARDS * dealNum, dealNum == DECK_SIZE ? done : nullptr);
    }
    _soundTimer.start(MS_BETWEEN_SOUNDS, SOUND_COUNT,
                      weakly([] { SoundManager::instance().playSound(sound::DEAL_CARD); }));
}

void Dealing::launch(const DealtCard& dealt, double delay, const Done& onLanded) {
    Hand& hand = _view.hand(dealt.seat);
    const auto card = std::make_shared<Card>(dealt.name, false, _view.deck());
    card->setPosition(DeviceManager::fullScreenWidth() / 2, DeviceManager::fullScreenHeight() / 2);
    card->setRotation(hand.rotation());
    card->setEnabled(false);
    // Each card goes beneath the ones before it, so the card that leaves first lies on top of the
    // pile.
    _view.gameLayer().addChildAt(card, 0);

    auto flight = std::make_shared<Tween>(*card, TableView::TWEEN_SPEED);
    // The hand is captured by reference and must outlive the flight; the card is shared, so the
    // callback keeps it alive.
    flight->moveTo(hand.position())
        .setDelay(delay)
        .onComplete([&hand, card, mine = dealt.seat == TableView::MY_SEAT, onLanded] {
            hand.addCard(card);
            card->changeFace(mine);
            if (onLanded)
                onLanded();
        });
    JuggleManager::juggler().add(std::move(flight));
}

} // namespace qrn::card_games::hearts_core
