/*
 * Lets the player choose an avatar from a grid with page arrows. The constructor builds the slots
 * once; turning a page gives them other names and hides those left over. A tap makes the slot's
 * name the choice, moves the ring and then tells the listeners. `showPage` reads the page from the
 * arrows and fills the slots, so both must exist before its first call.
 */
#include "card_games/hearts_core/widgets/AvatarPicker.h"

#include "card_games/client_core/managers/AvatarManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/widgets/AvatarImage.h"
#include "card_games/client_core/widgets/AvatarPortrait.h"
#include "card_games/client_core/widgets/ContainerButton.h"
#include "card_games/client_core/widgets/ScaledImage.h"
#include "card_games/hearts_core/widgets/PageArrows.h"

namespace qrn::card_games::hearts_core {

using namespace client_core;

namespace {

// In design pixels.
constexpr double AVATAR_SIZE = 230;
constexpr double PITCH = 280;
constexpr double ARROW_REACH = 490;

constexpr double PRESSED_SCALE = 0.94;

} // namespace

AvatarPicker::AvatarPicker(std::string choice)
    : _choice(std::move(choice)), _highlight(add<ScaledImage>(AvatarPortrait::PLAYER_RING)) {
    _highlight->scaleToHeight(DeviceManager::scaled(AvatarPortrait::RING_SCALE * AVATAR_SIZE));
    _highlight->alignPivot();
    for (int index = 0; index < SLOT_COUNT; ++index)
        _slots[index] = addSlot(index);

    AvatarManager& avatars = AvatarManager::instance();
    _arrows =
        add<PageArrows>(DeviceManager::scaled(ARROW_REACH), static_cast<int>(avatars.avatarNames().size()),
                        SLOT_COUNT, weakly([this] { showPage(); }));
    avatars.clearAvatars();
    // The arrows call back when a tap turns the page, not when they are built, so the first page
    // is shown from here.
    showPage();
}

AvatarPicker::Slot AvatarPicker::addSlot(int index) {
    // The face is a container, so that the button presses the avatar about its middle.
    const auto face = std::make_shared<Sprite>();
    // The default avatar fills the slot until `showPage` names another.
    const auto avatar = face->add<AvatarImage>(AvatarManager::DEFAULT_AVATAR);
    avatar->setPivot(AvatarManager::AVATAR_SIZE / 2.0, AvatarManager::AVATAR_SIZE / 2.0);
    avatar->setScale(DeviceManager::scaled(AVATAR_SIZE) / AvatarManager::AVATAR_SIZE);

    // Slots run row by row: index 5 is column 2, row 1, one pitch to the right of the origin.
    // Index 4 lies on the origin.
    const int column = index % COLUMNS;
    const int row = index / COLUMNS;
    const auto button = add<ContainerButton>(face);
    button->setDownStateScale(PRESSED_SCALE);
    button->setPosition(DeviceManager::scaled((column - 1) * PITCH),
                        DeviceManager::scaled((row - 1) * PITCH));
    // The name is read at the tap, since the slot shows other avatars on other pages.
    _subscriptions += button->addEventListener(platform::Event::TRIGGERED,
                                               [this, avatar] { choose(avatar->avatarName()); });
    return {button, avatar};
}

void AvatarPicker::showPage() {
    AvatarManager& avatars = AvatarManager::instance();
    // The choice may be listed twice, for itself and as a face on the page. Erasing both entries
    // keeps it loaded while the rest of the old page goes.
    std::erase(_loadedNames, _choice);
    if (!_loadedNames.empty())
        avatars.clearAvatars(_loadedNames);

    _loadedNames = {_choice};
    // With 20 names, page 2 starts at 18 and fills two slots; `next` then stays at 20, which hides
    // the other seven.
    std::size_t next = static_cast<std::size_t>(_arrows->page()) * SLOT_COUNT;
    for (const Slot& slot : _slots) {
        slot.button->setVisible(next < avatars.avatarNames().size());
        if (slot.button->visible()) {
            _loadedNames.push_back(avatars.avatarNames()[next++]);
            slot.avatar->setAvatarName(_loadedNames.back());
        }
    }
    avatars.loadAvatars(_loadedNames, false);
    moveHighlight();
}

void AvatarPicker::choose(const std::string& name) {
    _choice = name;
    moveHighlight();
    // Sent last, so that a listener that asks for `choice()` gets the new name.
    dispatchEvent(platform::Event(platform::Event::CHANGE));
}

void AvatarPicker::moveHighlight() {
    // The ring stays hidden when the choice is on another page.
    _highlight->setVisible(false);
    for (const Slot& slot : _slots) {
        if (slot.button->visible() && slot.avatar->avatarName() == _choice) {
            _highlight->setPosition(slot.button->position());
            _highlight->setVisible(true);
        }
    }
}

} // namespace qrn::card_games::hearts_core
