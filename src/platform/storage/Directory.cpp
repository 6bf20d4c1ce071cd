/*
 * Turns names relative to a root into full paths and carries out file operations on them.
 * Operations get their paths from pathOf(), which refuses a name that leads outside, and leave
 * whole-file reading and writing to the files functions. An object holds nothing but the root, so
 * its methods are const although they change the disk. File system failures mostly become an
 * Error, while setAside(), tryRemove() and removeAllBut() trace them so that cleaning up does not
 * stop the caller.
 */
#include "platform/storage/Directory.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"
#include "platform/storage/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The added slashes make a ".." part look the same at the start, middle or end: "a/.." becomes
// "/a/../" and is refused, while "a..b" becomes "/a..b/" and passes. A zero byte is refused
// because system calls would end the path there. An empty name passes and stands for the root.
bool staysInside(std::string_view name) {
    return !name.starts_with('/') && name.find('\0') == std::string_view::npos &&
           fmt::format("/{}/", name).find("/../") == std::string::npos;
}

void check(const std::error_code& error, std::string_view action, std::string_view name) {
    if (error)
        throw Error(fmt::format("Cannot {} {}: {}.", action, name, error.message()));
}

} // namespace

Directory::Directory(std::string root) : _root(std::move(root)) {}

std::string Directory::pathOf(std::string_view name) const {
    if (!staysInside(name))
        throw Error(fmt::format("The name {} leads out of its directory.", name));
    // A trailing slash would make the system follow a link.
    while (name.ends_with('/'))
        name.remove_suffix(1);
    return fmt::format("{}/{}", _root, name);
}

bool Directory::exists(std::string_view name) const {
    std::error_code ignored;
    return fs::exists(pathOf(name), ignored);
}

std::vector<std::string> Directory::list(std::string_view name) const {
    std::vector<std::string> names;
    std::error_code error;
    // On an error both the constructor and increment() yield the end iterator, so the loop stops
    // and the error is judged below. A failure halfway therefore throws instead of returning a
    // partial list.
    for (fs::directory_iterator entry(pathOf(name), error), end; entry != end; entry.increment(error))
        names.push_back(entry->path().filename());
    if (error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
        check(error, "list", name);
    std::ranges::sort(names);
    return names;
}

std::string Directory::read(std::string_view name) const {
    return files::read(pathOf(name));
}

std::optional<std::string> Directory::readStored(std::string_view name, std::size_t maxSize) const {
    const std::string path = pathOf(name);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // A missing file may set the error too, so this case must come before check(), which would
    // throw.
    if (status.type() == fs::file_type::not_found)
        return std::nullopt;
    check(error, "read", name);
    if (fs::is_directory(status)) {
        setAside(name, "it is a folder");
        return std::nullopt;
    }
    // A file of exactly maxSize bytes is accepted. When the size cannot be told, as for a device,
    // files::read() still enforces the limit while reading.
    if (const std::uintmax_t size = fs::file_size(path, error); !error && size > maxSize) {
        setAside(name, fmt::format("it holds {} bytes, more than the {} that it may", size, maxSize));
        return std::nullopt;
    }
    return files::read(path, maxSize);
}

void Directory::write(std::string_view name, std::string_view bytes) const {
    files::write(pathOf(name), bytes);
}

void Directory::rename(std::string_view from, std::string_view to) const {
    std::error_code error;
    fs::rename(pathOf(from), pathOf(to), error);
    check(error, "rename", from);
}

void Directory::setAside(std::string_view name, std::string_view reason) const {
    const std::string damaged = fmt::format("{}.damaged", name);
    trace("[storage] Setting {} aside as {}: {}.", name, damaged, reason);
    std::error_code error;
    // Renaming replaces an earlier damaged file, but a folder cannot replace a folder that has
    // entries; that failure is traced below.
    fs::rename(pathOf(name), pathOf(damaged), error);
    if (error)
        trace("[storage] Cannot rename {}, which is left as it is: {}.", name, error.message());
}

void Directory::remove(std::string_view name) const {
    // An empty name would mean the root itself.
    if (name.empty())
        throw Error("Cannot delete a file without a name.");
    const std::string path = pathOf(name);
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found)
        return;
    if (fs::is_directory(status))
        throw Error(fmt::format("Cannot delete {}: it is a folder, which is left as it is.", name));
    fs::remove(path, error);
    check(error, "delete", name);
}

void Directory::tryRemove(std::string_view name) const {
    try {
        remove(name);
    } catch (const Error& failure) {
        trace("[storage] {}", failure.what());
    }
}

void Directory::removeAllBut(std::string_view name, std::string_view keptEntry) const {
    std::error_code error;
    // The status is that of the entry itself, so a link to a directory is left alone, as is a
    // missing one.
    if (!fs::is_directory(fs::symlink_status(pathOf(name), error)))
        return;
    try {
        // list() has collected all names before the first deletion, so deleting does not disturb
        // the walk.
        for (const std::string& entry : list(name)) {
            if (entry == keptEntry)
                continue;
            const std::string path = pathOf((fs::path(name) / entry).string());
            fs::remove_all(path, error);
            if (error)
                trace("[storage] Cannot delete {}: {}.", path, error.message());
        }
    } catch (const Error& failure) {
        trace("[storage] {}", failure.what());
    }
}

} // namespace platform
