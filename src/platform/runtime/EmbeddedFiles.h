#pragma once

#include <span>
#include <string_view>

namespace platform {

struct EmbeddedFile {
    std::string_view name;
    std::string_view content;
};

// Files that the build compiled into the program (see cmake/Embed.cmake), in the order in which it named
// them.
class EmbeddedFiles {
public:
    explicit EmbeddedFiles(std::span<const EmbeddedFile> files) : _files(files) {}

    // Throws for a name that is not among them.
    std::string_view content(std::string_view name) const;

    auto begin() const { return _files.begin(); }
    auto end() const { return _files.end(); }

private:
    std::span<const EmbeddedFile> _files;
};

} // namespace platform
