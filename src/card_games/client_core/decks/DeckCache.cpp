/*
 * Stores a deck as one XML description and one PNG for each sheet, under names made of the preview
 * name, the render height and the sheet number. Reading checks all the descriptions against the
 * present layout at once, then loads the pictures asynchronously into a shared Load, which reports
 * a single result. Both reading and writing begin by removing the style's files for other card
 * sizes.
 */
#include "card_games/client_core/decks/DeckCache.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/decks/CachedDeck.h"
#include "card_games/client_core/managers/DeckManager.h"
#include "card_games/client_core/resources/AsyncAssetReader.h"
#include "card_games/client_core/resources/FileReader.h"
#include "card_games/client_core/resources/FileWriter.h"
#include "platform/graphics/Png.h"
#include "platform/runtime/Error.h"
#include "platform/storage/Directory.h"

#include <algorithm>
#include <utility>

namespace qrn::card_games::client_core {

using platform::Picture;
using platform::XmlElement;

namespace {

std::string versionFolder() {
    return std::string(DeckCache::SAVED_DECK_DIRECTORY) + "/" + Bootstrap::appVersion();
}

// With the preview name "blue" and a render height of 200, the first picture is blue_200_0.png in
// the version's folder. isOtherSize() takes such names apart, so the two must change together.
std::string sheetFile(const DeckDefinition& definition, std::size_t sheet, const char* extension) {
    return versionFolder() + "/" + definition.previewName() + "_" +
           std::to_string(DeckManager::instance().cardRenderHeight()) + "_" + std::to_string(sheet) +
           extension;
}

bool isNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(
                                text, [](char each) { return each >= '0' && each <= '9'; });
}

// Whether the file is a sheet of the style, as sheetFile() names it, for a card size other than this one.
bool isOtherSize(std::string_view file, const DeckDefinition& definition, const std::string& size) {
    const std::string stem = definition.previewName() + "_";
    if (!file.starts_with(stem) || !(file.ends_with(".png") || file.ends_with(".xml")))
        return false;
    // The stem ends in an underscore and the extension has none, so they cannot overlap and the
    // length cannot fall below zero. For the style "blue", "blue_180_0.png" leaves "180_0".
    file = file.substr(stem.size(), file.size() - stem.size() - std::string_view(".png").size());
    const std::size_t separator = file.find('_');
    if (separator == std::string_view::npos)
        return false;
    const std::string_view fileSize = file.substr(0, separator);
    // Both parts must be numbers, which spares a style whose name merely begins with this one:
    // "blue_dark_180_0.png" leaves "dark_180_0", and "dark" is no size.
    return isNumber(fileSize) && isNumber(file.substr(separator + 1)) && fileSize != size;
}

bool listsSameFrames(const std::string& text, const XmlElement& expected) {
    try {
        // The order of the frames does not matter, but their number and contents do. Text that
        // does not parse counts as a mismatch.
        return std::ranges::is_permutation(XmlElement::parse(text).children, expected.children);
    } catch (const platform::Error&) {
        return false;
    }
}

} // namespace

// Collects the pictures of one deck as they are read. The first that fails ends it.
class DeckCache::Load {
public:
    Load(const DeckDefinition& definition, std::vector<XmlElement> descriptions, DeckCallback callback)
        : _definition(definition),
          _descriptions(std::move(descriptions)),
          _sheets(_descriptions.size()),
          _callback(std::move(callback)) {}

    void store(std::size_t index, Picture* sheet) {
        constexpr int SIDE = DeckManager::deckSheetSize();
        // A failed sheet stays empty, so pictures that arrive after it cannot complete the deck.
        if (!sheet || sheet->width() != SIDE || sheet->height() != SIDE) {
            finish(nullptr);
            return;
        }
        _sheets[index] = std::move(*sheet);
        // An empty picture marks a sheet that has not arrived yet, which lets the pictures come in
        // any order.
        if (std::ranges::none_of(_sheets, &Picture::isEmpty)) {
            finish(std::make_shared<CachedDeck>(_definition, std::move(_sheets), std::move(_descriptions),
                                                _cardHeight));
        }
    }

private:
    void finish(const std::shared_ptr<DeckBase>& deck) {
        // The callback is taken out before it is called, so a second failure finds none and
        // reports nothing.
        if (const DeckCallback callback = std::exchange(_callback, nullptr))
            callback(deck);
    }

    const DeckDefinition& _definition;
    // Taken when the loading begins, since the card size may have changed by the time the last
    // picture arrives.
    int _cardHeight = DeckManager::instance().cardHeight();
    std::vector<XmlElement> _descriptions;
    std::vector<Picture> _sheets;
    DeckCallback _callback;
};

void DeckCache::deleteOldDecks() const {
    Bootstrap::storageDirectory().removeAllBut(SAVED_DECK_DIRECTORY, Bootstrap::appVersion());
}

void DeckCache::forgetOtherSizes(const DeckDefinition& definition) const {
    const platform::Directory storage = Bootstrap::storageDirectory();
    const std::string size = std::to_string(DeckManager::instance().cardRenderHeight());
    for (const std::string& file : storage.list(versionFolder()))
        if (isOtherSize(file, definition, size))
            storage.tryRemove(versionFolder() + "/" + file);
}

bool DeckCache::contains(const DeckDefinition& definition) const {
    // Looks at the first picture alone, so true does not promise that read() will succeed.
    return Bootstrap::storageDirectory().exists(sheetFile(definition, 0, ".png"));
}

void DeckCache::read(const DeckDefinition& definition, DeckCallback callback) {
    forgetOtherSizes(definition);
    // The layout says what has to be there, which unmasks a set of files whose writing was interrupted.
    const std::vector<XmlElement> descriptions = definition.layout().generateXML();
    for (std::size_t sheet = 0; sheet < descriptions.size(); ++sheet) {
        const auto text =
            _tracker.run<FileReader>(sheetFile(definition, sheet, ".xml"), FileReader::Mode::UTF)->result();
        // Checked before any picture is requested. A mismatch here calls back before read()
        // returns.
        if (!text || !listsSameFrames(text->asText(), descriptions[sheet])) {
            callback(nullptr);
            return;
        }
    }

    // The handlers of all the readers share this object, which keeps it alive after read() has
    // returned.
    const auto load = std::make_shared<Load>(definition, descriptions, std::move(callback));
    for (std::size_t sheet = 0; sheet < descriptions.size(); ++sheet) {
        // Serves success and failure alike: a reader without a result passes null, which store()
        // turns into a failed load.
        const auto store = [load, sheet](ResourceOf<LoadedAsset>& reader) {
            load->store(sheet, reader.result() ? reader.result()->bitmap.get() : nullptr);
        };
        _tracker.run<AsyncAssetReader>(
            Bootstrap::storageDirectory().pathOf(sheetFile(definition, sheet, ".png")),
            AsyncAssetReader::Options{.onSuccess = store, .onFailure = store});
    }
}

void DeckCache::write(const DeckBase& deck) {
    forgetOtherSizes(deck.definition());
    // Picture and description are taken by the same index, so the deck must have a description for
    // each of its sheets.
    for (std::size_t sheet = 0; sheet < deck.bitmapData().size(); ++sheet) {
        _tracker.run<FileWriter>(sheetFile(deck.definition(), sheet, ".xml"), deck.xml()[sheet].toString());
        _tracker.run<FileWriter>(sheetFile(deck.definition(), sheet, ".png"),
                                 platform::png::encode(deck.bitmapData()[sheet]));
    }
}

} // namespace qrn::card_games::client_core
