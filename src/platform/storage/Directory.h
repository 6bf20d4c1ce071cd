#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The files below one root, such as the application's storage directory; a cheap value to copy. Names
// are relative, with "/" between their parts. A name that is absolute or has a ".." part is refused with
// an Error, as is every operation that fails. The root is made when the first file is written.
class Directory {
public:
    explicit Directory(std::string root);

    const std::string& root() const { return _root; }
    std::string pathOf(std::string_view name) const;

    bool exists(std::string_view name) const;
    // The names of a directory's entries, sorted; none when there is no such directory.
    std::vector<std::string> list(std::string_view name) const;

    std::string read(std::string_view name) const;
    // A file that the program stores, or nothing when there is none. What may not be one of those files, a
    // folder or a file of more than maxSize bytes, is set aside and counts as none; no more than maxSize
    // bytes are read. Throws an Error when the file cannot be read.
    std::optional<std::string> readStored(std::string_view name, std::size_t maxSize) const;
    // In one step, as files::write() does.
    void write(std::string_view name, std::string_view bytes) const;
    void rename(std::string_view from, std::string_view to) const;

    // Keeps an entry that cannot be used under the name NAME.damaged, replacing an earlier one, and traces
    // both names with the reason. What cannot be renamed is traced and left.
    void setAside(std::string_view name, std::string_view reason) const;

    // Deletes a file, if there is one. A link is deleted, never what it points to. A folder is never deleted
    // this way, since it may hold what the program did not write: that is an Error.
    void remove(std::string_view name) const;
    // The same, but what cannot be deleted is traced and left.
    void tryRemove(std::string_view name) const;
    // Tries to delete every entry of a directory of the program's own but one, folders with all they hold.
    void removeAllBut(std::string_view name, std::string_view keptEntry) const;

private:
    std::string _root;
};

} // namespace platform
