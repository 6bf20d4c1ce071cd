/*
 * Reads and writes whole files, turning the failure states of the libraries into errors that name
 * the path.
 */
#include "baker/Files.h"

#include <fmt/core.h>

#include <fstream>

namespace baker {

pugi::xml_document loadXml(const std::string& path) {
    pugi::xml_document document;
    if (const auto result = document.load_file(path.c_str()); !result)
        throw platform::Error(fmt::format("{}: {} at byte {}", path, result.description(), result.offset));
    return document;
}

void saveXml(const pugi::xml_document& document, const std::string& path) {
    if (!document.save_file(path.c_str(), "  "))
        throw platform::Error(path + ": cannot be written");
}

void saveBytes(std::string_view bytes, const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    // Flushing makes a failed write show in the stream's state here; the destructor would drop it
    // silently.
    if (!(file << bytes << std::flush))
        throw platform::Error(path + ": cannot be written");
}

} // namespace baker
