/*
 * Turns a value into bytes and writes them to the storage directory, reporting from afterRun.
 * PendingWrites uses the same bytesOf for its retries, so a late write stores what the first
 * attempt would have.
 */
#include "card_games/client_core/resources/FileWriter.h"

#include "card_games/client_core/Bootstrap.h"
#include "platform/codecs/Amf3.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"
#include "platform/storage/Directory.h"

namespace qrn::card_games::client_core {

FileWriter::FileWriter(std::string name, platform::Value data, Options options)
    : ResourceOf(std::move(options)), _name(std::move(name)), _data(std::move(data)) {}

std::string FileWriter::bytesOf(const platform::Value& data) {
    if (data.isNull())
        throw platform::Error("There is nothing to write.");
    // Nothing in the file marks which form was used, so the reader must choose the matching mode.
    return data.isText() ? data.asText() : platform::amf3::encode(data);
}

void FileWriter::afterRun() {
    // Null data fails here without a trace, before bytesOf could throw.
    if (!_data.isNull() && write())
        success({});
    else
        failure();
}

bool FileWriter::write() const {
    try {
        // The bytes are complete before the write begins, so a failed encoding does not touch the
        // file.
        Bootstrap::storageDirectory().write(_name, bytesOf(_data));
        return true;
    } catch (const platform::Error& error) {
        platform::trace("Caught exception while writing FileWriter stream:{}", error.what());
        return false;
    }
}

} // namespace qrn::card_games::client_core
