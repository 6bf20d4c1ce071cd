/*
 * Loads a map of values from its file on construction, serves reads and changes from memory, and
 * writes the whole map back on flush().
 */
#include "platform/storage/SharedObject.h"

#include "platform/codecs/Amf3.h"
#include "platform/runtime/Error.h"

namespace platform {

SharedObject::SharedObject(Directory directory, const std::string& name, std::size_t maxFileSize)
    : _directory(std::move(directory)), _fileName(name + ".store") {
    try {
        if (const std::optional<std::string> bytes = _directory.readStored(_fileName, maxFileSize))
            _values = amf3::decode(*bytes).asMap();
    } catch (const Error& error) {
        // Moving the file away keeps the next flush() from overwriting it. _values is assigned
        // only after decoding succeeds, so it is still empty here.
        _directory.setAside(_fileName, error.what());
    }
}

Value SharedObject::get(const std::string& key) const {
    return _values[key];
}

void SharedObject::set(const std::string& key, Value value) {
    _values.set(key, std::move(value));
}

void SharedObject::remove(const std::string& key) {
    _values.erase(key);
}

void SharedObject::flush() const {
    _directory.write(_fileName, amf3::encode(_values));
}

} // namespace platform
