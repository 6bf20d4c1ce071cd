#pragma once

#include "platform/display/Sprite.h"

#include <array>

namespace qrn::card_games::client_core {
class AvatarImage;
}

namespace qrn::card_games::hearts_core {

class PageArrows;

// Pages through every avatar, nine at a time around its origin, and keeps only those and the choice loaded.
// It dispatches Event::CHANGE when the player chooses one.
class AvatarPicker : public platform::Sprite {
public:
    explicit AvatarPicker(std::string choice);

    const std::string& choice() const { return _choice; }

private:
    static constexpr int COLUMNS = 3;
    static constexpr int SLOT_COUNT = COLUMNS * COLUMNS;

    struct Slot {
        std::shared_ptr<platform::DisplayObject> button;
        std::shared_ptr<client_core::AvatarImage> avatar;
    };

    Slot addSlot(int index);
    void showPage();
    void choose(const std::string& name);
    void moveHighlight();

    std::string _choice;
    std::vector<std::string> _loadedNames;
    std::shared_ptr<platform::DisplayObject> _highlight;
    std::array<Slot, SLOT_COUNT> _slots;
    std::shared_ptr<PageArrows> _arrows;
};

} // namespace qrn::card_games::hearts_core
