/*
 * Reads a stored file whole in afterRun and reports it as a value. A missing file and an Error
 * from reading or decoding both come out of read() as no value, and so as a failure, but only the
 * Error is traced here.
 */
#include "card_games/client_core/resources/FileReader.h"

#include "card_games/client_core/Bootstrap.h"
#include "platform/codecs/Amf3.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"
#include "platform/storage/Directory.h"

namespace qrn::card_games::client_core {

FileReader::FileReader(std::string name, Mode mode, Options options)
    : FileReader(std::move(name), mode, DEFAULT_MAX_SIZE, std::move(options)) {}

FileReader::FileReader(std::string name, Mode mode, std::size_t maxSize, Options options)
    : ResourceOf(std::move(options)), _name(std::move(name)), _mode(mode), _maxSize(maxSize) {}

void FileReader::afterRun() {
    if (auto content = read())
        success(std::move(*content));
    else
        failure();
}

std::optional<platform::Value> FileReader::read() const {
    try {
        std::optional<std::string> bytes = Bootstrap::storageDirectory().readStored(_name, _maxSize);
        if (!bytes)
            return std::nullopt;
        // UTF and BYTES take the same path: the bytes go into a text value as they are, with no
        // check of their encoding.
        return _mode == Mode::OBJECT ? platform::amf3::decode(*bytes) : platform::Value(std::move(*bytes));
    } catch (const platform::Error& error) {
        platform::trace("Caught exception while reading FileReader stream:{}", error.what());
        return std::nullopt;
    }
}

} // namespace qrn::card_games::client_core
