#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Ways of writing bytes as plain text. Bytes are held in a std::string. A decoder gives nothing for
// text that is not in its form.
namespace platform::encoding {

std::string toHex(std::string_view bytes);
std::optional<std::string> fromHex(std::string_view text);

std::string toBase64(std::string_view bytes);
// With "-" and "_" for "+" and "/", and without padding.
std::string toBase64Url(std::string_view bytes);
// Takes either alphabet, padded or not.
std::optional<std::string> fromBase64(std::string_view text);

// Escapes everything but letters, digits and "-._~".
std::string toPercent(std::string_view bytes);
std::optional<std::string> fromPercent(std::string_view text);

// The fields of a URL's query or of a posted form: "a=1&b=2".
using Fields = std::vector<std::pair<std::string, std::string>>;
std::string toQuery(const Fields& fields);
// Reads "+" as a space, and leaves out a field with a broken escape.
Fields fromQuery(std::string_view query);
std::optional<std::string> fieldOf(const Fields& fields, std::string_view name);

// The `escape` function of ECMA-262, for UTF-8 text: letters, digits and "@*_+-./" stay, other characters
// below 256 become %XX, and the rest %uXXXX.
std::string toEscaped(std::string_view text);

// The characters of UTF-8 text, with U+FFFD for every byte that is not part of a valid sequence.
std::u32string toCodePoints(std::string_view text);

// The text with every byte that is not part of a valid UTF-8 sequence replaced by U+FFFD.
std::string toValidUtf8(std::string_view text);

// UTF-8 text, cut after that many characters.
std::string firstCharacters(std::string_view text, int count);

constexpr bool beginsUtf8Character(char byte) {
    return (byte & 0xC0) != 0x80;
}

} // namespace platform::encoding
