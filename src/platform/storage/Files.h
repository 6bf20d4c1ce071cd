#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Whole files by their full path. Failures are thrown as an Error that names the file and the reason.
namespace platform::files {

std::string read(const std::string& path);
// The same for a file that may hold no more than maxSize bytes: anything else, a larger file or a folder, is
// refused with an Error before more than that is read.
std::string read(const std::string& path, std::size_t maxSize);

// Replaces the file in one step: whenever the program or the power stops, the file holds either all of
// its old content or all of the new. Makes missing directories. What it creates is for the owner only.
void write(const std::string& path, std::string_view bytes);

} // namespace platform::files
