/*
 * Avatar pictures pass through three stages: awaited while their files are read, answered when
 * pixels or a failure arrive, and placed once they hold a slot of the sheet. Nothing is placed
 * while a picture of any pending avatar is still awaited, so a whole batch costs one rebuild of
 * the atlas. Names go through `knownName` before they become a path or a key of the pending and
 * loaded maps. `getTexture` gives out pictures only between rebuilds.
 */
#include "card_games/client_core/managers/AvatarManager.h"

#include "card_games/client_core/events/AvatarEvent.h"
#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Trace.h"

#include <algorithm>

namespace qrn::card_games::client_core {

using platform::Picture;

namespace {

constexpr std::array EXTRA_EXPRESSIONS{"angry", "happy", "bored"};

std::string pictureName(const std::string& avatar, const std::string& expression) {
    return avatar + "_" + expression;
}

// A name becomes part of a path.
bool isPlain(const std::string& name) {
    // Slashes and dots are refused, so a name such as "../x" cannot lead out of the avatars
    // directory; an empty name is refused too.
    return !name.empty() && std::ranges::all_of(
                                name,
                                [](char c) {
                                    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                           (c >= '0' && c <= '9') || c == '_';
                                });
}

bool isAmong(const std::string& name, const std::vector<std::string>& names) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

AvatarManager::AvatarManager(SingletonBlocker) {
    loadAvatars({playerAvatar()});
}

void AvatarManager::setAvatarNames(std::vector<std::string> names) {
    _avatarNames = std::move(names);
    // A stored name that the list lacks stands for the default avatar from now on.
    loadAvatars({playerAvatar()});
}

std::string AvatarManager::knownName(const std::string& name) const {
    // Until the list of names is set, any plain name passes. The constructor depends on this,
    // since it loads the stored avatar before `setAvatarNames` can run.
    return isPlain(name) && (_avatarNames.empty() || isAmong(name, _avatarNames)) ? name : DEFAULT_AVATAR;
}

std::string AvatarManager::playerAvatar() const {
    return knownName(SettingsManager::fetch(setting::AVATAR));
}

void AvatarManager::setPlayerAvatar(const std::string& name) {
    const std::string avatar = knownName(name);
    // Both sides are resolved names, so an unknown name changes nothing when the default avatar is
    // already in use. The former avatar stays loaded until `clearAvatars`.
    if (avatar != playerAvatar()) {
        SettingsManager::update(setting::AVATAR, avatar);
        loadAvatars({avatar});
    }
}

void AvatarManager::loadAvatars(const std::vector<std::string>& names, bool loadExpressions) {
    for (const std::string& name : names) {
        const std::string avatar = knownName(name);
        // The plain picture bears the avatar's own name: "fox" gives "fox", "fox_angry",
        // "fox_happy" and "fox_bored". `getTexture` falls back to that first one, as it does for
        // DEFAULT_EXPRESSION, which is not among the extra ones.
        loadPicture(avatar, avatar);
        if (loadExpressions)
            for (const char* expression : EXTRA_EXPRESSIONS)
                loadPicture(avatar, pictureName(avatar, expression));
    }
}

void AvatarManager::clearAvatars(const std::optional<std::vector<std::string>>& names) {
    const auto isCleared = [&, own = playerAvatar()](const auto& entry) {
        return entry.first != own && (!names || isAmong(entry.first, *names));
    };
    // Slots are freed while the entries still exist, because the entries alone record which slot
    // each picture holds.
    for (const auto& entry : _loadedAvatars)
        if (isCleared(entry))
            release(entry.second);
    std::erase_if(_loadedAvatars, isCleared);
    rebuildAtlas();
    // Reads under way are not stopped; their answers find no entry here and are dropped. With
    // these avatars gone the rest of the batch may have nothing left to wait for, hence the check
    // that follows.
    std::erase_if(_pendingAvatars, isCleared);
    placeBatchIfComplete();
}

std::shared_ptr<platform::Texture> AvatarManager::getTexture(const std::string& avatarName,
                                                             const std::string& expression) const {
    const std::string avatar = knownName(avatarName);
    for (const std::string& picture : {pictureName(avatar, expression), avatar})
        if (!_loading && isPlaced(avatar, picture))
            return AssetManager::instance().getTexture(picture);
    return nullptr;
}

void AvatarManager::loadPicture(const std::string& avatar, const std::string& picture) {
    if (isPlaced(avatar, picture))
        return;
    PendingAvatar& pending = _pendingAvatars[avatar];
    // Answered but not yet placed: the picture waits for the rest of its batch, and a null answer
    // is not retried within it.
    if (pending.answered.contains(picture))
        return;
    // A read that began before the avatar was cleared serves this request too.
    pending.awaited.insert(picture);
    // One read per picture runs at a time. The picture is entered in both sets before the read
    // starts, so that its answer finds it there.
    if (_loadingImages.insert(picture).second) {
        const auto answer =
            weakly([=, this](SharedPicture pixels) { pictureAnswered(avatar, picture, std::move(pixels)); });
        AssetManager::instance().loadLocalTexture("avatars/" + picture + ".png", answer,
                                                  [answer](const std::string&) { answer(nullptr); });
    }
}

void AvatarManager::pictureAnswered(const std::string& avatar, const std::string& picture,
                                    SharedPicture pixels) {
    _loadingImages.erase(picture);
    const auto pending = _pendingAvatars.find(avatar);
    // Nothing is erased when the avatar was cleared during the read and not asked for again.
    if (pending != _pendingAvatars.end() && pending->second.awaited.erase(picture) != 0) {
        pending->second.answered[picture] = std::move(pixels);
        placeBatchIfComplete();
    }
}

bool AvatarManager::isPlaced(const std::string& avatar, const std::string& picture) const {
    const auto loaded = _loadedAvatars.find(avatar);
    return loaded != _loadedAvatars.end() && loaded->second.contains(picture);
}

void AvatarManager::placeBatchIfComplete() {
    // Also true when nothing is pending; then no picture is placed and the atlas stays as it is.
    if (!std::ranges::all_of(_pendingAvatars, [](const auto& entry) { return entry.second.awaited.empty(); }))
        return;
    bool placedAny = false;
    for (const auto& [avatar, pending] : _pendingAvatars)
        for (const auto& [picture, pixels] : pending.answered)
            placedAny |= pixels && place(avatar, picture, pixels);
    // Pictures that failed or found no slot are forgotten here too, so a later `loadAvatars` reads
    // them again.
    _pendingAvatars.clear();
    if (placedAny)
        rebuildAtlas();
}

bool AvatarManager::place(const std::string& avatar, const std::string& picture, SharedPicture pixels) {
    const auto free = std::ranges::find(_occupied, false);
    if (free == _occupied.end()) {
        platform::trace("No free avatar slot for '{}'.", picture);
        return false;
    }
    if (pixels->width() != AVATAR_SIZE || pixels->height() != AVATAR_SIZE)
        pixels = std::make_shared<Picture>(pixels->resized(AVATAR_SIZE, AVATAR_SIZE));
    const auto slot = static_cast<int>(free - _occupied.begin());
    // Slots run row by row: slot 10 is column 2 of row 1, thus x = 256 and y = 128. The 64 slots
    // fill a square of 1024 pixels.
    _avatarSheet.addFrame(picture, std::move(pixels), slot % AVATAR_SHEET_COLUMNS * AVATAR_SIZE,
                          slot / AVATAR_SHEET_COLUMNS * AVATAR_SIZE);
    _loadedAvatars[avatar][picture] = slot;
    *free = true;
    return true;
}

void AvatarManager::release(const SlotsByPicture& pictures) {
    for (const auto& [picture, slot] : pictures) {
        _avatarSheet.removeFrame(picture);
        _occupied[slot] = false;
    }
}

void AvatarManager::rebuildAtlas() {
    // While this is set `getTexture` returns null, so a listener to AVATARS_UNLOADED cannot pick
    // up a texture of the atlas about to be removed. It is reset before AVATARS_LOADED, whose
    // listeners may fetch textures again.
    _loading = true;
    dispatchEvent(AvatarEvent(AvatarEvent::AVATARS_UNLOADED));

    AssetManager& assets = AssetManager::instance();
    assets.removeAtlas(AVATAR_SHEET_NAME);
    if (!_avatarSheet.bitmapData().empty()) {
        const auto sheet = [this]() -> const Picture& { return _avatarSheet.bitmapData().front(); };
        assets.addSheet(AVATAR_SHEET_NAME, sheet, _avatarSheet.xml().front());
    }

    _loading = false;
    dispatchEvent(AvatarEvent(AvatarEvent::AVATARS_LOADED));
}

} // namespace qrn::card_games::client_core
