#pragma once

#include "card_games/client_core/resources/Resource.h"

#include <string>

namespace platform {
class Picture;
class VectorMovie;
} // namespace platform

namespace qrn::card_games::client_core {

// Exactly one of the two is set.
struct LoadedAsset {
    std::shared_ptr<platform::VectorMovie> movie;
    std::shared_ptr<platform::Picture> bitmap;
};

// Loads a vector movie or a picture, by the file's extension, and reports in a later turn. The name is
// relative to the installed application directory, or a full path. A picture file larger than
// MAX_PICTURE_FILE_SIZE fails unread.
class AsyncAssetReader : public ResourceOf<LoadedAsset> {
public:
    static constexpr std::string_view MOVIE_EXTENSION = ".svg";
    // Twice what the largest sheet of cards takes without compression.
    static constexpr std::size_t MAX_PICTURE_FILE_SIZE = 32 << 20;

    explicit AsyncAssetReader(std::string name, Options options = {});

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

protected:
    void beforeRun() override;

private:
    std::optional<LoadedAsset> load() const;

    std::string _name;
};

} // namespace qrn::card_games::client_core
