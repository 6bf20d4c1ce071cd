#pragma once

#include "card_games/hearts_core/scenes/settings/SettingsTab.h"

#include <array>

namespace platform {
class Button;
class RadioButton;
class RadioGroup;
} // namespace platform

namespace qrn::card_games::hearts_core {

class PageArrows;

// The card designs, a page at a time. The choice takes effect when the next game is loaded.
class GraphicsTab : public SettingsTab {
public:
    static constexpr int CARD_STYLE_COUNT = 6;
    static constexpr int CARD_STYLE_ROW_COUNT = 3;

    GraphicsTab();

    void selected(bool wasShowing) override;

private:
    struct Slot {
        std::shared_ptr<platform::Button> preview;
        std::shared_ptr<platform::RadioButton> radio;
    };

    Slot addSlot(int slot, const std::shared_ptr<platform::RadioGroup>& group);
    std::size_t styleIndexOf(int slot) const;
    void selectCardStyle(std::size_t index);
    void updateCardStyleMenu();

    std::array<Slot, CARD_STYLE_COUNT> _slots;
    std::shared_ptr<PageArrows> _arrows;
};

} // namespace qrn::card_games::hearts_core
