#include "platform/storage/SharedObject.h"

#include "platform/codecs/Amf3.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"

namespace platform {

SharedObject::SharedObject(Directory directory, const std::string& name)
    : _directory(std::move(directory)), _fileName(name + ".store") {
    if (!_directory.exists(_fileName))
        return;
    try {
        _values = amf3::decode(_directory.read(_fileName)).asMap();
    } catch (const Error& error) {
        trace("[storage] Moving {} aside: {}", _fileName, error.what());
        moveAside();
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

void SharedObject::moveAside() const {
    try {
        _directory.rename(_fileName, _fileName + ".damaged");
    } catch (const Error& error) {
        trace("[storage] {}", error.what());
    }
}

} // namespace platform
