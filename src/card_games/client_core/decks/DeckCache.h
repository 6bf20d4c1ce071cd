#pragma once

#include "card_games/client_core/decks/DeckDefinition.h"
#include "card_games/client_core/resources/ResourceTracker.h"

namespace qrn::card_games::client_core {

// The sheets of generated decks on disk: a picture and a description for each style and sheet, in a folder
// of the application's version. A style is kept at the card size at which it was last shown, so that a window
// which changes its size often does not fill the disk. The deck manager owns it.
class DeckCache {
public:
    static constexpr const char* SAVED_DECK_DIRECTORY = "saved_decks";

    // Deletes what other versions have left.
    void deleteOldDecks() const;

    // Whether there is anything to read for the style at the present card size.
    bool contains(const DeckDefinition& definition) const;
    // Calls back once, unless the cache is gone by then: with the deck, or with none when a file is missing,
    // damaged or not what the style's layout asks for.
    void read(const DeckDefinition& definition, DeckCallback callback);
    // A file that cannot be written is traced and skipped.
    void write(const DeckBase& deck);

private:
    class Load;

    // What cannot be deleted is traced and left.
    void forgetOtherSizes(const DeckDefinition& definition) const;

    ResourceTracker _tracker;
};

} // namespace qrn::card_games::client_core
