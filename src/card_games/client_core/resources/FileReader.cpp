#include "card_games/client_core/resources/FileReader.h"

#include "card_games/client_core/Bootstrap.h"
#include "platform/codecs/Amf3.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"
#include "platform/storage/Directory.h"

namespace qrn::card_games::client_core {

FileReader::FileReader(std::string name, Mode mode, Options options)
    : ResourceOf(std::move(options)), _name(std::move(name)), _mode(mode) {}

void FileReader::afterRun() {
    if (auto content = read())
        success(std::move(*content));
    else
        failure();
}

std::optional<platform::Value> FileReader::read() const {
    try {
        const platform::Directory storage = Bootstrap::storageDirectory();
        if (!storage.exists(_name))
            return std::nullopt;
        std::string bytes = storage.read(_name);
        return _mode == Mode::OBJECT ? platform::amf3::decode(bytes) : platform::Value(std::move(bytes));
    } catch (const platform::Error& error) {
        platform::trace("Caught exception while reading FileReader stream:{}", error.what());
        return std::nullopt;
    }
}

} // namespace qrn::card_games::client_core
