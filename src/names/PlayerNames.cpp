/*
 * Checks a player's name in two independent ways: by its length and characters, and against an
 * embedded JSON list.
 */
#include "names/PlayerNames.h"

#include "platform/codecs/Json.h"
#include "platform/runtime/EmbeddedFiles.h"

#include <algorithm>

namespace names {

platform::EmbeddedFiles embeddedFiles();

namespace {

// The <cctype> functions would follow the locale.
char lowered(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

bool isLetterOrDigit(char character) {
    const char lower = lowered(character);
    return (lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9');
}

} // namespace

bool isWellFormed(std::string_view name, int minLength, int maxLength) {
    // An empty name passes `all_of`, so only the minimum length turns it away.
    return std::ssize(name) >= minLength && std::ssize(name) <= maxLength &&
           std::ranges::all_of(name, isLetterOrDigit);
}

bool isBanned(std::string_view name) {
    // Decoded on the first call and kept for later ones.
    static const platform::Value banned =
        platform::json::decode(embeddedFiles().content("banned_names.json"));
    return std::ranges::any_of(banned.asList(), [name](const platform::Value& entry) {
        // Lengths must match too: an entry "bob" bans "BOB" but not "Bobby".
        return std::ranges::equal(entry.asText(), name, {}, lowered, lowered);
    });
}

} // namespace names
