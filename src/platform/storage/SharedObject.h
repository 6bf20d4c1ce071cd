#pragma once

#include "platform/runtime/Value.h"
#include "platform/storage/Directory.h"

#include <string>

namespace platform {

// A named map of values that lasts from one run to the next, in the file NAME.store. Changes stay in
// memory until flush(). A file that cannot be read, or is larger than the store may be, is moved aside as
// NAME.store.damaged, and the store starts empty.
class SharedObject {
public:
    // Far more than a store of settings ever holds.
    static constexpr std::size_t DEFAULT_MAX_FILE_SIZE = 1 << 20;

    SharedObject(Directory directory, const std::string& name,
                 std::size_t maxFileSize = DEFAULT_MAX_FILE_SIZE);

    // Null when the key is absent.
    Value get(const std::string& key) const;
    void set(const std::string& key, Value value);
    void remove(const std::string& key);

    // Throws an Error when the file cannot be written; what is in memory stays as it is.
    void flush() const;

private:
    Directory _directory;
    std::string _fileName;
    Value::Map _values;
};

} // namespace platform
