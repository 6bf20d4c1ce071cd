/*
 * Puts the loading off to a later turn of the event loop, then reads and decodes the whole asset
 * in that one turn and reports success or failure. The caller is not held up, but the loop is busy
 * while a large asset loads. A platform Error during loading is traced and becomes a failure.
 */
#include "card_games/client_core/resources/AsyncAssetReader.h"

#include "card_games/client_core/Bootstrap.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/Png.h"
#include "platform/graphics/VectorMovie.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Trace.h"
#include "platform/storage/Directory.h"
#include "platform/storage/Files.h"

namespace qrn::card_games::client_core {

AsyncAssetReader::AsyncAssetReader(std::string name, Options options)
    : ResourceOf(std::move(options)), _name(std::move(name)) {}

void AsyncAssetReader::beforeRun() {
    // Thrown to the caller at once, unlike a problem with the file, which is reported as a
    // failure.
    if (_name.empty())
        throw platform::Error("You must specify a file name to load.");
    // The name is read when the callback runs, so a setName before then still counts.
    _subscriptions += platform::EventLoop::current().schedule(0, weakly([this] {
                                                                  if (auto asset = load())
                                                                      success(std::move(*asset));
                                                                  else
                                                                      failure();
                                                              }));
}

std::optional<LoadedAsset> AsyncAssetReader::load() const {
    try {
        const std::string path =
            _name.starts_with('/') ? _name : Bootstrap::applicationDirectory().pathOf(_name);
        // The match is case-sensitive, and whatever does not end in .svg is decoded as PNG.
        if (path.ends_with(MOVIE_EXTENSION))
            return LoadedAsset{.movie = platform::VectorMovie::load(path)};
        return LoadedAsset{.bitmap = std::make_shared<platform::Picture>(
                               platform::png::decode(platform::files::read(path, MAX_PICTURE_FILE_SIZE)))};
    } catch (const platform::Error& error) {
        platform::traceLine(error.what());
        return std::nullopt;
    }
}

} // namespace qrn::card_games::client_core
