#include "platform/storage/Files.h"

#include "platform/runtime/Error.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace platform::files {
namespace {

// Closes an open file, if it is one, on leaving the scope.
class Descriptor {
public:
    explicit Descriptor(int number) : _number(number) {}
    ~Descriptor() {
        if (isOpen())
            ::close(_number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool isOpen() const { return _number >= 0; }
    int number() const { return _number; }

private:
    int _number;
};

[[noreturn]] void fail(std::string_view action, const std::string& path, int reason = errno) {
    throw Error(fmt::format("Cannot {} {}: {}.", action, path, std::strerror(reason)));
}

std::string parentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

Descriptor openDirectory(const std::string& path) {
    return Descriptor(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// Makes a change of the directory's entries last. Some file systems cannot, which is no reason to fail.
void syncDirectory(const std::string& path) {
    const Descriptor directory = openDirectory(path);
    if (directory.isOpen())
        ::fsync(directory.number());
}

void makeDirectories(const std::string& path) {
    const std::string parent = parentOf(path);
    if (::access(path.c_str(), F_OK) == 0 || parent == path)
        return;
    makeDirectories(parent);
    if (::mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        fail("make the directory", path);
    syncDirectory(parent);
}

bool writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.number(), bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

std::string read(const std::string& path) {
    return read(path, std::string().max_size());
}

std::string read(const std::string& path, std::size_t maxSize) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen())
        fail("read", path);
    struct stat status {};
    if (::fstat(file.number(), &status) != 0)
        fail("read", path);
    if (S_ISDIR(status.st_mode))
        fail("read", path, EISDIR);
    const auto tooLarge = [&] {
        throw Error(
            fmt::format("Cannot read {}: it holds more than the {} bytes that it may.", path, maxSize));
    };
    if (status.st_size > 0 && static_cast<std::uintmax_t>(status.st_size) > maxSize)
        tooLarge();
    std::string bytes;
    char chunk[64 * 1024];
    // What the size promised is not trusted: the file may grow, or be a device.
    while (const ssize_t count = ::read(file.number(), chunk, sizeof chunk))
        if (count > 0) {
            if (static_cast<std::size_t>(count) > maxSize - bytes.size())
                tooLarge();
            bytes.append(chunk, static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            fail("read", path);
        }
    return bytes;
}

void write(const std::string& path, std::string_view bytes) {
    const std::string directory = parentOf(path);
    makeDirectories(directory);

    // The draft's name is always the same, so that one left by a killed program goes at the next write. The
    // lock keeps two running programs out of each other's draft.
    const Descriptor lock = openDirectory(directory);
    ::flock(lock.number(), LOCK_EX);
    const std::string draft = path + ".draft";
    ::unlink(draft.c_str());
    const Descriptor file(::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file.isOpen())
        fail("write", path);
    if (!writeAll(file, bytes) || ::fsync(file.number()) != 0 ||
        std::rename(draft.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        ::unlink(draft.c_str());
        fail("write", path, reason);
    }
    syncDirectory(directory);
}

} // namespace platform::files
