/*
 * Keeps textures, atlases, sounds and movies under short names and loads them from the installed
 * files. enqueue() collects paths, loadQueue() works through them one per timer tick, and
 * loadFile() turns each into a sound or an atlas. Movies and single bitmaps take another way,
 * through readers that the tracker runs and that answer by callback.
 */
#include "card_games/client_core/managers/AssetManager.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/helpers/Timers.h"
#include "card_games/client_core/resources/AsyncAssetReader.h"
#include "platform/audio/Sound.h"
#include "platform/codecs/XmlElement.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/Png.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"
#include "platform/storage/Directory.h"

namespace qrn::card_games::client_core {

using platform::Error;
using platform::Texture;

namespace {

constexpr std::string_view PICTURE = ".png";
constexpr std::string_view DESCRIPTION = ".xml";
constexpr std::string_view SOUND = ".wav";

// Cuts at the last dot, so a/b.xml becomes a/b.png; a path without a dot just gets the extension
// appended.
std::string withExtension(const std::string& file, std::string_view extension) {
    return file.substr(0, file.rfind('.')).append(extension);
}

// assets/sounds/win.wav becomes win. Two sounds with the same file name in different directories
// therefore share one entry, and the later one replaces the earlier.
std::string stemOf(const std::string& file) {
    return withExtension(file.substr(file.rfind('/') + 1), "");
}

// Runs one step of loading, and names the file in whatever goes wrong.
template <class Step>
auto loading(const std::string& file, const Step& step) {
    // Only the platform's Error is reworded; other exceptions pass through as they are.
    try {
        return step();
    } catch (const Error& error) {
        throw Error(fmt::format("Unable to load {}: {}", file, error.what()));
    }
}

template <class Map>
void disposeAndErase(Map& assets, const std::string& name) {
    // The entry leaves the map before it is disposed, so a lookup no longer finds it. Anyone who
    // still holds the asset is left with a disposed one. An unknown name does nothing.
    if (const auto removed = assets.extract(name))
        removed.mapped()->dispose();
}

} // namespace

AssetManager::TexturePtr AssetManager::getTexture(std::string_view name) const {
    // A texture added singly hides one of the same name in an atlas; among the atlases, the first
    // that has the name wins.
    if (const auto found = _textures.find(name); found != _textures.end())
        return found->second;
    for (const auto& [atlasName, atlas] : _atlases)
        if (auto found = atlas->getTexture(name))
            return found;
    return nullptr;
}

// The strict form of getTexture(), for names that have to exist: it throws where the other returns
// null.
AssetManager::TexturePtr AssetManager::texture(std::string_view name) {
    auto found = instance().getTexture(name);
    if (!found)
        throw Error(fmt::format("No atlas of assets/atlases holds the texture {}", name));
    return found;
}

std::shared_ptr<platform::MovieClip> AssetManager::getAnimation(const std::string& name, double fps) const {
    std::vector<TexturePtr> frames;
    // Frames are numbered from 1 without gaps: if name1, name2 and name4 exist, the clip gets two
    // frames.
    while (auto frame = getTexture(name + std::to_string(frames.size() + 1)))
        frames.push_back(std::move(frame));
    return std::make_shared<platform::MovieClip>(std::move(frames), fps);
}

std::shared_ptr<platform::TextureAtlas> AssetManager::addAtlas(const std::string& name, TexturePtr texture,
                                                               const platform::XmlElement& xml) {
    auto atlas = std::make_shared<platform::TextureAtlas>(std::move(texture), xml);
    // Replacing an atlas only lets go of the old one; removeAtlas() is what disposes it.
    return _atlases[name] = std::move(atlas);
}

void AssetManager::addSheet(const std::string& name, const std::function<const platform::Picture&()>& sheet,
                            const platform::XmlElement& xml) {
    // The texture is only as high as its lowest frame needs: a frame at y 300 with a height of 40
    // makes it 340. Starting from 1 avoids a texture without height when the description lists no
    // frames.
    double rows = 1;
    for (const platform::XmlElement& frame : xml.children)
        rows = std::max(rows, frame.number("y") + frame.number("height"));
    // The function is called here for the width and in the callback for the pixels, so both calls
    // must yield a picture of the same width.
    addAtlas(name, Texture::fromStrips(sheet().width(), rows, [sheet](const auto& sink) { sink(sheet()); }),
             xml);
}

void AssetManager::removeAtlas(const std::string& name) {
    disposeAndErase(_atlases, name);
}

void AssetManager::addTexture(const std::string& name, TexturePtr texture) {
    _textures[name] = std::move(texture);
}

void AssetManager::removeTexture(const std::string& name) {
    disposeAndErase(_textures, name);
}

void AssetManager::addEmbeddedTexture(const std::string& name, std::string_view png) {
    addTexture(name, textureOfEmbedded(png));
}

AssetManager::TexturePtr AssetManager::textureOfEmbedded(std::string_view png) {
    const auto bounds = platform::png::verify(png);
    // The callback captures the view and not the bytes, so the embedded data must outlive the
    // texture.
    return Texture::onDemand(bounds.width, bounds.height,
                             [png](const auto& sink) { platform::png::decodeInStrips(png, sink); });
}

std::shared_ptr<platform::SoundChannel> AssetManager::playSound(std::string_view name, double startTime,
                                                                int loops, double volume) const {
    // An unknown sound yields null instead of an error, so the caller checks the channel before
    // using it.
    const auto found = _sounds.find(name);
    return found == _sounds.end() ? nullptr : found->second->play(startTime, loops, volume);
}

std::string AssetManager::swfPath(const std::string& assetName) {
    return fmt::format("assets/swfs/{}{}", assetName, AsyncAssetReader::MOVIE_EXTENSION);
}

void AssetManager::loadLocalSwf(const std::string& assetName, MovieCallback assetLoaded,
                                std::function<void()> assetFailure) {
    // For a cached movie the callback runs before this method returns, so the caller must be ready
    // for it by then.
    if (const auto cached = _movies.find(assetName); cached != _movies.end()) {
        assetLoaded(cached->second);
        return;
    }
    const auto onSuccess = [this, assetName, assetLoaded = std::move(assetLoaded)](auto& reader) {
        // The movie is stored before the callback runs, so a request made from inside the callback
        // already finds it in the cache.
        assetLoaded(_movies[assetName] = reader.result()->movie);
    };
    const auto onFailure = [assetName, assetFailure = std::move(assetFailure)](auto&) {
        platform::trace("Failed to load local swf: {}", assetName);
        if (assetFailure)
            assetFailure();
    };
    _tracker.run<AsyncAssetReader>(swfPath(assetName), AsyncAssetReader::Options{onSuccess, onFailure});
}

// Unlike a movie, the bitmap is not kept here, so each call starts a new reader.
void AssetManager::loadLocalTexture(const std::string& assetName, BitmapCallback assetLoaded,
                                    std::function<void(const std::string&)> assetFailure) {
    const auto onSuccess = [assetLoaded = std::move(assetLoaded)](auto& reader) {
        assetLoaded(reader.result()->bitmap);
    };
    const auto onFailure = [assetName, assetFailure = std::move(assetFailure)](auto&) {
        platform::trace("Failed to load local texture: {}", assetName);
        if (assetFailure)
            assetFailure(assetName);
    };
    _tracker.run<AsyncAssetReader>("assets/" + assetName, AsyncAssetReader::Options{onSuccess, onFailure});
}

void AssetManager::enqueue(const std::string& path) {
    // Either half of an atlas stands for the pair, so that the lack of the other is noticed.
    if (path.ends_with(PICTURE) || path.ends_with(DESCRIPTION)) {
        // Both shared.xml and shared.png enter the queue as shared.png, which loads the pair once.
        _queue.insert(withExtension(path, PICTURE));
    } else if (path.ends_with(SOUND)) {
        _queue.insert(path);
    } else if (stemOf(path) == path.substr(path.rfind('/') + 1)) {
        // A last part without an extension is taken for a directory, and its entries are enqueued
        // recursively. Files of other kinds match no branch and are skipped.
        const auto entries = Bootstrap::applicationDirectory().list(path);
        if (entries.empty())
            throw Error(fmt::format("Unable to load {}: the directory is missing or empty", path));
        for (const std::string& entry : entries)
            enqueue(fmt::format("{}/{}", path, entry));
    }
}

void AssetManager::loadQueue(const std::function<void(double)>& onProgress) {
    // The total is fixed here as the measure of progress, so everything should be enqueued before
    // this call.
    loadNext(_queue.size(), onProgress);
}

void AssetManager::onDispose() {
    // The movie readers' callbacks hold a plain `this`, so the tracker is disposed along with the
    // manager, ahead of the base class.
    _tracker.dispose();
    Manager::onDispose();
}

void AssetManager::loadNext(std::size_t totalCount, const std::function<void(double)>& onProgress) {
    // One file per tick gives the application a chance to draw in between. If loadFile() throws,
    // the chain ends, because the next step is scheduled only after it.
    Timers::delayOnce(0, weakly([this, totalCount, onProgress] {
                          if (!_queue.empty())
                              loadFile(_queue.extract(_queue.begin()).value());
                          if (_queue.empty()) {
                              // A queue that was empty from the start also ends here with 1,
                              // before the division by its total of 0.
                              onProgress(1);
                              return;
                          }
                          // The next step is scheduled before progress is reported, so an
                          // exception from onProgress does not stop the loading. With 7 of 10
                          // files left it reports 0.3.
                          loadNext(totalCount, onProgress);
                          onProgress(1 -
                                     static_cast<double>(_queue.size()) / static_cast<double>(totalCount));
                      }));
}

void AssetManager::loadFile(const std::string& file) {
    const platform::Directory installed = Bootstrap::applicationDirectory();
    if (file.ends_with(SOUND)) {
        _sounds[stemOf(file)] = loading(file, [&] { return platform::Sound::load(installed.pathOf(file)); });
        return;
    }
    // A damaged sheet is found now, but only those that a screen shows are ever decoded.
    const auto bounds = loading(
        file, [&] { return platform::png::verify(installed.read(file)); });
    // The callback may run long after this method has returned, so it copies the path and the
    // directory. It goes through loading() again so that a late decoding error still names the
    // file.
    const auto sheet = Texture::onDemand(bounds.width, bounds.height, [file, installed](const auto& sink) {
        loading(file, [&] { platform::png::decodeInStrips(installed.read(file), sink); });
    });
    const std::string description = withExtension(file, DESCRIPTION);
    // The description is parsed at once, so a picture without its XML file fails here, under the
    // name of the missing file.
    loading(description,
            [&] { addAtlas(stemOf(file), sheet, platform::XmlElement::parse(installed.read(description))); });
}

} // namespace qrn::card_games::client_core
