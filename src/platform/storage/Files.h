#pragma once

#include <string>
#include <string_view>

// Whole files by their full path. Failures are thrown as an Error that names the file and the reason.
namespace platform::files {

std::string read(const std::string& path);

// Replaces the file in one step: whenever the program or the power stops, the file holds either all of
// its old content or all of the new. Makes missing directories. What it creates is for the owner only.
void write(const std::string& path, std::string_view bytes);

} // namespace platform::files
