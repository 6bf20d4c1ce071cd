#pragma once

#include "card_games/client_core/managers/Manager.h"
#include "card_games/client_core/resources/ResourceTracker.h"

#include <map>
#include <set>
#include <string>

namespace platform {
class MovieClip;
class Picture;
class Sound;
class SoundChannel;
class Texture;
class TextureAtlas;
class VectorMovie;
struct XmlElement;
} // namespace platform

namespace qrn::card_games::client_core {

// The one registry of textures, atlases and sounds by name, and the cache of the deck movies. A texture of
// an atlas is found by its own name, whatever atlas holds it.
class AssetManager : public Manager<AssetManager> {
public:
    static constexpr std::string_view NAME = "AssetManager";

    using TexturePtr = std::shared_ptr<platform::Texture>;
    using MovieCallback = std::function<void(const std::shared_ptr<platform::VectorMovie>&)>;
    using BitmapCallback = std::function<void(const std::shared_ptr<platform::Picture>&)>;

    explicit AssetManager(SingletonBlocker) {}

    // Null when there is none.
    TexturePtr getTexture(std::string_view name) const;

    // For a picture that a screen cannot do without: throws when there is none.
    static TexturePtr texture(std::string_view name);

    // A clip of the frames name + "1", name + "2" and so on, up to the first that is missing.
    std::shared_ptr<platform::MovieClip> getAnimation(const std::string& name, double fps = 12) const;

    // Removing a texture or an atlas disposes it.
    std::shared_ptr<platform::TextureAtlas> addAtlas(const std::string& name, TexturePtr texture,
                                                     const platform::XmlElement& xml);
    // For a sheet that its owner keeps in main memory. Only the rows that hold frames go to the GPU.
    void addSheet(const std::string& name, const std::function<const platform::Picture&()>& sheet,
                  const platform::XmlElement& xml);
    void removeAtlas(const std::string& name);
    void addTexture(const std::string& name, TexturePtr texture);
    void removeTexture(const std::string& name);

    // The bytes are those of a PNG file that is compiled into the program.
    void addEmbeddedTexture(const std::string& name, std::string_view png);
    static TexturePtr textureOfEmbedded(std::string_view png);

    // Null when there is no such sound or no free channel.
    std::shared_ptr<platform::SoundChannel> playSound(std::string_view name, double startTime = 0,
                                                      int loops = 0, double volume = 1) const;

    // The installed file of a movie, such as "decks/v1".
    static std::string swfPath(const std::string& assetName);

    // A movie is loaded once; one that is already here is handed over before the call returns.
    void loadLocalSwf(const std::string& assetName, MovieCallback assetLoaded,
                      std::function<void()> assetFailure = {});

    // The name is relative to "assets". Nothing is cached.
    void loadLocalTexture(const std::string& assetName, BitmapCallback assetLoaded,
                          std::function<void(const std::string&)> assetFailure = {});

    // Queues an installed atlas or sound, or a directory of them. `loadQueue` loads one in each turn and
    // reports the fraction that is done. A file that is missing or damaged is an error that names it.
    void enqueue(const std::string& path);
    void loadQueue(const std::function<void(double)>& onProgress);

protected:
    void onDispose() override;

private:
    template <class Asset>
    using ByName = std::map<std::string, std::shared_ptr<Asset>, std::less<>>;

    void loadNext(std::size_t totalCount, const std::function<void(double)>& onProgress);
    void loadFile(const std::string& file);

    ByName<platform::Texture> _textures;
    ByName<platform::TextureAtlas> _atlases;
    ByName<platform::Sound> _sounds;
    ByName<platform::VectorMovie> _movies;
    std::set<std::string> _queue;
    ResourceTracker _tracker;
};

} // namespace qrn::card_games::client_core
