/*
 * Shows the card designs in a fixed grid of six slots and stores the key of the one that is
 * tapped. The slots are created once and filled again for each page, so a slot's deck depends on
 * the page that the arrows hold. Turning a page, opening the tab and choosing a deck all end in
 * updateCardStyleMenu, which redraws every slot. It needs the arrows, so it must not run before
 * the constructor has made them.
 */
#include "card_games/hearts_core/scenes/settings/GraphicsTab.h"

#include "card_games/client_core/decks/DeckDefinition.h"
#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/DeckManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/widgets/ScaledButton.h"
#include "card_games/hearts_core/widgets/PageArrows.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/RadioGroup.h"
#include "platform/display/GlowFilter.h"

namespace qrn::card_games::hearts_core {

using namespace client_core;
using platform::Event;

namespace {

constexpr double PREVIEW_OF_WIDTH = 0.18;
constexpr double BANNER_SCALE = 2;
constexpr std::uint32_t GLOW_COLOR = 0xFFFF00;
constexpr double GLOW_BLUR = 10;

// In design pixels.
constexpr double BANNER_Y = 190;
constexpr double GRID_CENTER_Y = 860;
constexpr double COLUMN_GAP = 56;
constexpr double ROW_GAP = 130;
constexpr double RADIO_DROP = 50;
constexpr double ARROW_GAP = 85;

double previewWidth() {
    return PREVIEW_OF_WIDTH * DeviceManager::fullScreenWidth();
}

// From the middle of one column to the middle of the next.
double columnPitch() {
    return previewWidth() + DeviceManager::scaled(COLUMN_GAP);
}

AssetManager::TexturePtr standardPreview() {
    return AssetManager::texture(
        DeckManager::instance().getDeckDefinition(DeckManager::DEFAULT_DECK)->previewName());
}

AssetManager::TexturePtr previewOf(const DeckDefinition& definition) {
    const auto own = AssetManager::instance().getTexture(definition.previewName());
    // A deck may have no preview texture of its own, and then the default deck's picture stands
    // in.
    return own ? own : standardPreview();
}

} // namespace

GraphicsTab::GraphicsTab() {
    addPicture("settings_scene/graphics/card_design_banner", 0, BANNER_Y, BANNER_SCALE);
    const auto group = std::make_shared<platform::RadioGroup>();
    for (int slot = 0; slot < CARD_STYLE_COUNT; ++slot)
        _slots[slot] = addSlot(slot, group);

    // The reach from the middle of the grid: one column, half a preview and the gap, which puts
    // the arrows just outside the outer columns.
    _arrows = add<PageArrows>(columnPitch() + previewWidth() / 2 + DeviceManager::scaled(ARROW_GAP),
                              static_cast<int>(DeckManager::instance().deckDefinitions().size()),
                              CARD_STYLE_COUNT, weakly([this] { updateCardStyleMenu(); }));
    _arrows->setY(DeviceManager::scaled(GRID_CENTER_Y));
}

void GraphicsTab::selected(bool wasShowing) {
    // Coming from another tab starts at the first page. Tapping the button of the tab that is
    // showing keeps the page.
    if (!wasShowing)
        _arrows->setPage(0);
    updateCardStyleMenu();
}

GraphicsTab::Slot GraphicsTab::addSlot(int slot, const std::shared_ptr<platform::RadioGroup>& group) {
    // Slots run along the rows: slot 4 is in column 1 of row 1, the middle of the lower row.
    const int column = slot % CARD_STYLE_ROW_COUNT;
    const int row = slot / CARD_STYLE_ROW_COUNT;
    const auto preview = add<ScaledButton>(standardPreview());
    // Scaled before the row pitch is taken, as that is built on the final height.
    preview->scaleToWidth(previewWidth());
    const double rowPitch = preview->height() + DeviceManager::scaled(ROW_GAP);
    // Columns 0 to 2 become -1, 0 and 1 pitches from the middle, and rows 0 and 1 lie half a pitch
    // above and below the grid's centre. The previews sit 50 higher to leave room for the radio
    // buttons.
    preview->centerAt((column - 1) * columnPitch(),
                      DeviceManager::scaled(GRID_CENTER_Y - RADIO_DROP) + (row - 0.5) * rowPitch);
    const auto radio = add<platform::RadioButton>(group);
    radio->centerAt(preview->x(), preview->bounds().bottom() + DeviceManager::scaled(RADIO_DROP));

    // Taps, not changes: showing the stored choice must not write it.
    const auto choose = [this, slot] { selectCardStyle(styleIndexOf(slot)); };
    _subscriptions += preview->addEventListener(Event::TRIGGERED, choose);
    _subscriptions += radio->addEventListener(Event::TRIGGERED, choose);
    return {preview, radio};
}

std::size_t GraphicsTab::styleIndexOf(int slot) const {
    // Pages count from 0, so slot 2 of page 1 is deck 8. The taps work this out when they happen,
    // not when the slot is made.
    return _arrows->page() * CARD_STYLE_COUNT + slot;
}

void GraphicsTab::selectCardStyle(std::size_t index) {
    // The index must lie within the deck list. The slots past its end are hidden, so they offer
    // nothing to tap.
    SettingsManager::update(setting::DECK_KEY, DeckManager::instance().deckDefinitions()[index]->key());
    updateCardStyleMenu();
}

void GraphicsTab::updateCardStyleMenu() {
    const DeckManager& decks = DeckManager::instance();
    for (int slot = 0; slot < CARD_STYLE_COUNT; ++slot) {
        const auto& [preview, radio] = _slots[slot];
        // With 8 decks, page 1 fills slots 0 and 1 with decks 6 and 7 and hides the other four.
        const bool used = styleIndexOf(slot) < decks.deckDefinitions().size();
        preview->setVisible(used);
        radio->setVisible(used);
        // Going on would read past the end of the deck list.
        if (!used)
            continue;

        const DeckDefinition& definition = *decks.deckDefinitions()[styleIndexOf(slot)];
        const bool chosen = definition.key() == decks.deckKey();
        radio->setSelected(chosen);
        preview->setUpState(previewOf(definition));
        // The pressed state gets the same picture, or a press could show one that the slot had
        // before.
        preview->setDownState(preview->upState());
        // The null filter matters as much as the glow: it clears the mark that a reused slot may
        // still carry from another page or choice.
        preview->setFilter(chosen ? std::make_shared<platform::GlowFilter>(GLOW_COLOR, 1, GLOW_BLUR)
                                  : nullptr);
    }
}

} // namespace qrn::card_games::hearts_core
