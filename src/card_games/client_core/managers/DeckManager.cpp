/*
 * Every request for a deck is queued under its key and answered through `answer`, whether the deck
 * is loaded already, read from the cache, generated or replaced by the default one. Only the first
 * request for a key starts a load; later ones join it. Loaded decks fit one card height, and all
 * of them are dropped when `measureCards` finds another.
 */
#include "card_games/client_core/managers/DeckManager.h"

#include "card_games/client_core/decks/DeckBase.h"
#include "card_games/client_core/decks/GeneratedSwfDeckDefinition.h"
#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/widgets/Card.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"

#include <algorithm>

namespace qrn::card_games::client_core {

using platform::Error;
using platform::trace;

namespace {

std::string atlasName(const DeckBase& deck, std::size_t sheet) {
    return deck.key() + "_" + std::to_string(sheet);
}

void registerAtlases(const std::shared_ptr<DeckBase>& deck) {
    for (std::size_t sheet = 0; sheet < deck->bitmapData().size(); ++sheet) {
        // The function holds the deck by shared pointer, so the picture it returns by reference
        // lives as long as the function does.
        const auto picture = [deck, sheet]() -> const platform::Picture& {
            return deck->bitmapData().at(sheet);
        };
        AssetManager::instance().addSheet(atlasName(*deck, sheet), picture, deck->xml()[sheet]);
    }
}

} // namespace

DeckManager::DeckManager(SingletonBlocker, const std::vector<DeckStyle>& styles) {
    deleteOldDecks();
    for (const DeckStyle& style : styles) {
        if (style.type != SWF_GENERATED_DECK)
            throw Error("Unknown Deck Definition type: '" + style.type + "'.");
        addDeckDefinition(std::make_shared<GeneratedSwfDeckDefinition>(style.key, style.name, style.params));
    }
    measureCards();
}

const DeckDefinition* DeckManager::getDeckDefinition(const std::string& key) const {
    const auto found = std::ranges::find(_definitions, key, &DeckDefinition::key);
    return found == _definitions.end() ? nullptr : found->get();
}

void DeckManager::addDeckDefinition(std::shared_ptr<DeckDefinition> definition) {
    _definitions.push_back(std::move(definition));
}

// A stored key without a definition yields the default deck; the setting itself is left alone.
std::string DeckManager::deckKey() const {
    const std::string chosen = SettingsManager::fetch(setting::DECK_KEY);
    return getDeckDefinition(chosen) ? chosen : DEFAULT_DECK;
}

std::shared_ptr<DeckBase> DeckManager::currentDeck() const {
    const auto found = _loadedDecks.find(_currentStyle);
    return found == _loadedDecks.end() ? nullptr : found->second;
}

void DeckManager::setCardStyle(const std::string& style, DeckCallback callback) {
    if (_currentStyle != style) {
        unloadDeck(_currentStyle);
        _currentStyle = style;
    }
    // Measured before the load, so that a deck built for another card height is not handed out as
    // loaded.
    measureCards();
    loadDeck(style, std::move(callback));
}

void DeckManager::loadDeck(const std::string& key, DeckCallback callback, bool reload, bool allowCached) {
    const DeckDefinition* definition = getDeckDefinition(key);
    if (!definition)
        throw Error("Definition not found for deck: '" + key + "'.");
    if (reload)
        unloadDeck(key);
    // Must be read before the next line, which creates the entry that it looks for.
    const bool underWay = _waiting.contains(key);
    _waiting[key].push_back(std::move(callback));
    if (const auto loaded = _loadedDecks.find(key); loaded != _loadedDecks.end())
        answer(key, std::shared_ptr(loaded->second));
    else if (!underWay)
        startLoad(*definition, allowCached);
}

void DeckManager::unloadDeck(const std::string& key) {
    if (const auto unloaded = _loadedDecks.extract(key)) {
        DeckBase& deck = *unloaded.mapped();
        // Removes the names that `registerAtlases` gave out, one per sheet, before the deck is
        // disposed.
        for (std::size_t sheet = 0; sheet < deck.bitmapData().size(); ++sheet)
            AssetManager::instance().removeAtlas(atlasName(deck, sheet));
        deck.dispose();
    }
}

void DeckManager::onDispose() {
    unloadAll();
    Manager::onDispose();
}

void DeckManager::measureCards() {
    if (_cardHeight != Card::cardHeight()) {
        _cardHeight = Card::cardHeight();
        unloadAll();
    }
}

void DeckManager::unloadAll() {
    for (const auto& definition : _definitions)
        unloadDeck(definition->key());
}

void DeckManager::startLoad(const DeckDefinition& definition, bool allowCached) {
    if (allowCached && _cache.contains(definition))
        readCache(definition);
    else
        generate(definition);
}

void DeckManager::readCache(const DeckDefinition& definition) {
    trace("Cached deck found. Loading from disk.");
    // Holding the definition by reference works because `_definitions` only grows and its elements
    // are shared pointers, so the objects stay put when the vector reallocates.
    _cache.read(definition, weakly([this, &definition](const std::shared_ptr<DeckBase>& deck) {
                    if (!deck) {
                        trace("Canceling loading cached deck.");
                        generate(definition);
                    } else if (deck->cardHeight() != _cardHeight) {
                        // The stage changed its size while the files were read.
                        startLoad(definition, true);
                    } else {
                        complete(deck);
                    }
                }));
}

void DeckManager::generate(const DeckDefinition& definition) {
    trace("Creating new deck.");
    definition.createDeck(weakly([this, &definition](const std::shared_ptr<DeckBase>& deck) {
        if (deck)
            complete(deck);
        else
            fallBack(definition.key());
    }));
}

void DeckManager::fallBack(const std::string& failedKey) {
    // Ends the chain of fallbacks: without this case the default deck would wait for itself.
    if (failedKey == DEFAULT_DECK) {
        trace("The standard deck cannot be built.");
        answer(failedKey, nullptr);
        return;
    }
    trace("Deck '{}' cannot be built. Using the standard deck.", failedKey);
    // Otherwise `currentDeck` would go on looking for a deck that was never built.
    if (_currentStyle == failedKey)
        _currentStyle = DEFAULT_DECK;
    // Those who wait for the failed key stay queued until the default deck is there, and get null
    // if that fails as well.
    loadDeck(DEFAULT_DECK,
             [this, failedKey](const std::shared_ptr<DeckBase>& deck) { answer(failedKey, deck); });
}

void DeckManager::complete(const std::shared_ptr<DeckBase>& deck) {
    registerAtlases(deck);
    if (deck->shouldCache())
        _cache.write(*deck);
    // Stored before the answer, so that a callback already finds the deck through `currentDeck`,
    // with its atlases registered.
    _loadedDecks[deck->key()] = deck;
    answer(deck->key(), deck);
}

void DeckManager::answer(const std::string& key, const std::shared_ptr<DeckBase>& deck) {
    // The list is taken out first, so a callback may request the same key again without changing
    // the list being walked.
    const auto waiting = _waiting.extract(key);
    if (!waiting)
        return;
    for (const DeckCallback& callback : waiting.mapped())
        if (callback)
            callback(deck);
}

} // namespace qrn::card_games::client_core
