#pragma once

#include <string>
#include <string_view>

namespace support {

// An empty directory that goes, with all it holds, when this object does. Names are relative to it.
class TempDirectory {
public:
    TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory();

    const std::string& path() const { return _path; }
    std::string path(std::string_view name) const;

    bool exists(std::string_view name) const;
    std::string read(std::string_view name) const;

    // Creates the directories on the way.
    void write(std::string_view name, std::string_view content) const;

    // Puts a plain file in the directory's place, so that nothing can be written below it, as on a disk
    // that is full or read-only; `unblock` brings the directory back as it was.
    void block() const;
    void unblock() const;

private:
    std::string _path;
};

} // namespace support
