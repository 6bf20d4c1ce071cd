#pragma once

#include "card_games/client_core/decks/DeckCache.h"
#include "card_games/client_core/managers/Manager.h"

#include <map>

namespace qrn::card_games::client_core {

// Knows the deck styles and which of them is current, and provides their decks: read from the disk cache, or
// else rendered and cached. The sheets of a loaded deck are registered as atlases.
class DeckManager : public Manager<DeckManager> {
public:
    static constexpr std::string_view NAME = "DeckManager";
    static constexpr const char* DEFAULT_DECK = "deckV1Standard/";

    explicit DeckManager(SingletonBlocker, const std::vector<DeckStyle>& styles = EMBEDDED_DECKS);

    static constexpr int deckSheetSize() { return 2048; }
    // Faces are rendered smaller than they are shown.
    static constexpr double cardRenderScale() { return 0.75; }
    // The height of a card on the screen for which decks are built; setCardStyle measures it anew.
    int cardHeight() const { return _cardHeight; }
    int cardRenderHeight() const { return static_cast<int>(_cardHeight * cardRenderScale()); }

    // In the order in which the settings offer them.
    const std::vector<std::shared_ptr<DeckDefinition>>& deckDefinitions() const { return _definitions; }
    // Null when there is none.
    const DeckDefinition* getDeckDefinition(const std::string& key) const;
    void addDeckDefinition(std::shared_ptr<DeckDefinition> definition);

    // The style chosen in the settings.
    std::string deckKey() const;
    // Null until the current style's deck is loaded.
    std::shared_ptr<DeckBase> currentDeck() const;
    // Makes the style current, in place of the one before, and loads its deck.
    void setCardStyle(const std::string& style, DeckCallback callback = {});

    // The callback comes once: before this returns when the deck is loaded already, with the default deck
    // when the style's own cannot be built, and with none when not even that can be built (as at a card size
    // too small for any face). Throws for a key that has no definition.
    void loadDeck(const std::string& key, DeckCallback callback = {}, bool reload = false,
                  bool allowCached = true);
    void unloadDeck(const std::string& key);
    void deleteOldDecks() const { _cache.deleteOldDecks(); }

protected:
    void onDispose() override;

private:
    void measureCards();
    void unloadAll();
    void startLoad(const DeckDefinition& definition, bool allowCached);
    void readCache(const DeckDefinition& definition);
    void generate(const DeckDefinition& definition);
    void fallBack(const std::string& failedKey);
    void complete(const std::shared_ptr<DeckBase>& deck);
    void answer(const std::string& key, const std::shared_ptr<DeckBase>& deck);

    int _cardHeight = 0;
    std::vector<std::shared_ptr<DeckDefinition>> _definitions;
    std::string _currentStyle;
    std::map<std::string, std::shared_ptr<DeckBase>> _loadedDecks;
    // Who waits for each deck that is being loaded.
    std::map<std::string, std::vector<DeckCallback>> _waiting;
    DeckCache _cache;
};

} // namespace qrn::card_games::client_core
