#pragma once

#include <string_view>

// What a player may be called. The client asks before it stores a name, and the server before it grants one.
namespace names {

constexpr int MIN_LENGTH = 3;
constexpr int MAX_LENGTH = 10;

// Within the lengths, and nothing but the letters A to Z in either case and digits.
bool isWellFormed(std::string_view name, int minLength = MIN_LENGTH, int maxLength = MAX_LENGTH);

// Kept for the computer players and the staff, whatever its case.
bool isBanned(std::string_view name);

} // namespace names
