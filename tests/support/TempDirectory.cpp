/*
 * Keeps a test's files in a uniquely named directory below the system's temporary one. The
 * constructor makes it and the destructor deletes it. Blocking moves it aside under the same path
 * plus a suffix, and unblocking reverses that.
 */
#include "support/TempDirectory.h"

#include "platform/runtime/Error.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace support {

namespace fs = std::filesystem;

TempDirectory::TempDirectory() : _path(fs::temp_directory_path() / "tarnvale-XXXXXX") {
    // mkdtemp overwrites the six X's in place, so `_path` holds the real name only after this
    // call.
    if (!mkdtemp(_path.data()))
        throw platform::Error("Unable to create " + _path);
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
    // A test may end while blocked; the contents then lie under the suffixed name.
    fs::remove_all(_path + ".blocked", ignored);
}

std::string TempDirectory::path(std::string_view name) const {
    return fs::path(_path) / name;
}

bool TempDirectory::exists(std::string_view name) const {
    return fs::exists(path(name));
}

std::string TempDirectory::read(std::string_view name) const {
    std::string content(fs::file_size(path(name)), '\0');
    std::ifstream(path(name), std::ios::binary)
        .read(content.data(), static_cast<std::streamsize>(content.size()));
    return content;
}

void TempDirectory::write(std::string_view name, std::string_view content) const {
    fs::create_directories(fs::path(path(name)).parent_path());
    std::ofstream(path(name), std::ios::binary) << content;
}

void TempDirectory::block() const {
    fs::rename(_path, _path + ".blocked");
    std::ofstream(_path) << "";
}

void TempDirectory::unblock() const {
    // The plain file must go first, since a directory cannot be renamed onto it.
    fs::remove(_path);
    fs::rename(_path + ".blocked", _path);
}

} // namespace support
