#pragma once

#include "card_games/client_core/managers/Manager.h"
#include "card_games/client_core/util/textureGeneration/SpriteSheetBuilder.h"

#include <array>
#include <optional>
#include <set>

namespace platform {
class Texture;
}

namespace qrn::card_games::client_core {

// Loads the avatar pictures that the screens need, packs them into one atlas, and keeps the player's own
// avatar in the settings. Pictures asked for together appear together. Around every rebuild of the atlas it
// dispatches AvatarEvent::AVATARS_UNLOADED and AVATARS_LOADED. A name that it does not know counts as the
// default avatar.
class AvatarManager : public Manager<AvatarManager> {
public:
    static constexpr std::string_view NAME = "AvatarManager";
    static constexpr int AVATAR_SIZE = 128;
    static constexpr int AVATAR_SHEET_COLUMNS = 8;
    static constexpr const char* AVATAR_SHEET_NAME = "avatars";
    static constexpr const char* DEFAULT_AVATAR = "default";
    static constexpr const char* DEFAULT_EXPRESSION = "default";

    explicit AvatarManager(SingletonBlocker);

    // In the order in which the player pages through them; empty until set.
    const std::vector<std::string>& avatarNames() const { return _avatarNames; }
    void setAvatarNames(std::vector<std::string> names);
    // The name itself if it is an avatar's, else DEFAULT_AVATAR.
    std::string knownName(const std::string& name) const;

    std::string playerAvatar() const;
    void setPlayerAvatar(const std::string& name);

    void loadAvatars(const std::vector<std::string>& names, bool loadExpressions = true);
    // Releases the named avatars, or all of them, but never the player's own.
    void clearAvatars(const std::optional<std::vector<std::string>>& names = {});

    // Falls back to the avatar's default picture; null when that is not loaded either.
    std::shared_ptr<platform::Texture> getTexture(const std::string& avatarName,
                                                  const std::string& expression) const;

private:
    using SharedPicture = std::shared_ptr<const platform::Picture>;

    // Both by picture name. A picture that could not be read is answered with null.
    struct PendingAvatar {
        std::set<std::string> awaited;
        std::map<std::string, SharedPicture> answered;
    };
    using SlotsByPicture = std::map<std::string, int>;

    void loadPicture(const std::string& avatar, const std::string& picture);
    void pictureAnswered(const std::string& avatar, const std::string& picture, SharedPicture pixels);
    bool isPlaced(const std::string& avatar, const std::string& picture) const;
    void placeBatchIfComplete();
    bool place(const std::string& avatar, const std::string& picture, SharedPicture pixels);
    void release(const SlotsByPicture& pictures);
    void rebuildAtlas();

    std::vector<std::string> _avatarNames;
    std::set<std::string> _loadingImages;
    std::map<std::string, PendingAvatar> _pendingAvatars;
    std::map<std::string, SlotsByPicture> _loadedAvatars;
    std::array<bool, AVATAR_SHEET_COLUMNS * AVATAR_SHEET_COLUMNS> _occupied{};
    SpriteSheetBuilder _avatarSheet{AVATAR_SIZE * AVATAR_SHEET_COLUMNS};
    bool _loading = false;
};

} // namespace qrn::card_games::client_core
