/*
 * Converts bytes and text to and from hex, Base64, percent escapes and query strings, and takes
 * UTF-8 apart. The strict decoders return nothing at the first bad digit, whereas fromQuery()
 * leaves out only the bad field, and the UTF-8 functions built on firstSequence() put U+FFFD in
 * place of a bad byte. The functions keep no state between calls.
 */
#include "platform/codecs/Encoding.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace platform::encoding {
namespace {

constexpr std::string_view LOWER_HEX = "0123456789abcdef";
constexpr std::string_view UPPER_HEX = "0123456789ABCDEF";
constexpr std::string_view BASE64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view BASE64_URL = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// U+FFFD in UTF-8.
constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

void appendHex(std::string& text, std::uint8_t byte, std::string_view digits) {
    text += digits[byte >> 4];
    text += digits[byte & 0xF];
}

std::optional<char> byteOfHex(std::string_view pair) {
    std::uint8_t byte = 0;
    const char* const end = pair.data() + pair.size();
    // The pair is shorter when the text ends early. from_chars() stops at the first character that
    // is no hex digit, so for "4G" it ends before the end and the pair is refused.
    if (pair.size() != 2 || std::from_chars(pair.data(), end, byte, 16).ptr != end)
        return std::nullopt;
    return static_cast<char>(byte);
}

// Collects bits from the right and writes a digit for every six. The byte 0x4D, 01001101, gives
// 010011, "T", and leaves 01.
std::string toUnpaddedBase64(std::string_view bytes, std::string_view digits) {
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            text += digits[(bits >> (bitCount - 6)) & 0x3F];
    }
    // The last bits are filled up with zeros on the right: 01 becomes 010000, "Q", so 0x4D is
    // "TQ".
    if (bitCount > 0)
        text += digits[(bits << (6 - bitCount)) & 0x3F];
    return text;
}

bool isUnreserved(char character) {
    // The URL alphabet already holds the letters, the digits, '-' and '_'.
    return character == '.' || character == '~' || BASE64_URL.find(character) != std::string_view::npos;
}

// Left at its defaults it stands for an invalid sequence, and its code is already the replacement
// character.
struct Sequence {
    std::size_t size = 0;
    char32_t code = U'\uFFFD';
};

// The UTF-8 sequence with which the text begins. Its size is 0 when it is cut short, is longer than it need
// be, or stands for a surrogate or for no character at all.
Sequence firstSequence(std::string_view text) {
    // The text must not be empty.
    const auto lead = static_cast<std::uint8_t>(text[0]);
    if (lead < 0x80)
        return {1, lead};
    // Stray continuation bytes, 0x80 to 0xBF, also get a size here; the next check refuses them.
    const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC0 || lead >= 0xF8 || text.size() < size)
        return {};
    // Leaves the payload of the first byte: five bits for a size of 2, four for 3 and three for 4.
    std::uint32_t code = lead & (0x7F >> size);
    for (const std::uint8_t byte : text.substr(1, size - 1)) {
        if ((byte & 0xC0) != 0x80)
            return {};
        code = code << 6 | (byte & 0x3F);
    }
    // Indexed by size. 0xC0 0xAF would give 0x2F, which fits one byte and is below 0x80, so it is
    // refused.
    constexpr std::uint32_t SMALLEST_OF_SIZE[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= SMALLEST_OF_SIZE[size] && code <= 0x10FFFF && !isSurrogate ? Sequence{size, code}
                                                                              : Sequence{};
}

// 0x20AC becomes "%u20AC" and 0xE9 becomes "%E9". The unit must be below 0x10000 to fit four
// digits.
std::string escapeUtf16(char32_t unit) {
    const auto code = static_cast<std::uint32_t>(unit);
    if (code > 0xFF)
        return fmt::format("%u{:04X}", code);
    const auto character = static_cast<char>(code);
    const bool stays = BASE64.find(character) != std::string_view::npos ||
                       std::string_view("@*_-.").find(character) != std::string_view::npos;
    return stays ? std::string(1, character) : fmt::format("%{:02X}", code);
}

} // namespace

std::string toHex(std::string_view bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes)
        appendHex(text, byte, LOWER_HEX);
    return text;
}

std::optional<std::string> fromHex(std::string_view text) {
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); at += 2) {
        // With an odd length the last pair has one character, which byteOfHex() refuses.
        const std::optional<char> byte = byteOfHex(text.substr(at, 2));
        if (!byte)
            return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

std::string toBase64(std::string_view bytes) {
    std::string text = toUnpaddedBase64(bytes, BASE64);
    // The outer remainder turns 4 into 0 when nothing has to be added.
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::string toBase64Url(std::string_view bytes) {
    return toUnpaddedBase64(bytes, BASE64_URL);
}

std::optional<std::string> fromBase64(std::string_view text) {
    // Padding is optional, but it counts only when it completes a group of four: "TQ==" and "TQ"
    // are read, while "TQ=" keeps its sign and fails as a bad digit.
    if (text.size() % 4 == 0 && text.ends_with('='))
        text.remove_suffix(text.ends_with("==") ? 2 : 1);
    // A single digit left over has six bits, too few for a byte.
    if (text.size() % 4 == 1)
        return std::nullopt;
    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        // The alphabets differ only in their last two digits, and npos is the largest value, so
        // the smaller result is the digit in whichever alphabet has it.
        const std::size_t digit = std::min(BASE64.find(character), BASE64_URL.find(character));
        if (digit == std::string_view::npos)
            return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        for (bitCount += 6; bitCount >= 8; bitCount -= 8)
            bytes += static_cast<char>(bits >> (bitCount - 8));
    }
    // Bits left over are dropped without a check: "TQ" has 12, of which 8 make the byte.
    return bytes;
}

std::string toPercent(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        if (isUnreserved(byte)) {
            text += byte;
        } else {
            text += '%';
            appendHex(text, static_cast<std::uint8_t>(byte), UPPER_HEX);
        }
    }
    return text;
}

std::optional<std::string> fromPercent(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        const bool isEscape = text[0] == '%';
        // An escape cut off by the end gives a short pair and fails, so three characters are there
        // to be removed below.
        const std::optional<char> byte = isEscape ? byteOfHex(text.substr(1, 2)) : text[0];
        if (!byte)
            return std::nullopt;
        bytes += *byte;
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return bytes;
}

std::string toQuery(const Fields& fields) {
    std::string query;
    // Both parts are escaped, so a '&' or '=' inside them cannot be taken for a separator.
    for (const auto& [name, value] : fields)
        query += (query.empty() ? "" : "&") + toPercent(name) + "=" + toPercent(value);
    return query;
}

Fields fromQuery(std::string_view query) {
    Fields fields;
    while (!query.empty()) {
        std::string field(query.substr(0, query.find('&')));
        // The last field has no '&' behind it, hence the limit.
        query.remove_prefix(std::min(field.size() + 1, query.size()));
        // Must come before the escapes are decoded, or a plus sign written as %2B would turn into
        // a space too.
        std::ranges::replace(field, '+', ' ');
        const std::size_t equals = field.find('=');
        const auto name = fromPercent(field.substr(0, equals));
        // A field without '=' is a name with an empty value: "a=1+2&b" gives a as "1 2" and b as
        // "".
        const auto value = fromPercent(equals == std::string::npos ? "" : field.substr(equals + 1));
        if (!field.empty() && name && value)
            fields.emplace_back(*name, *value);
    }
    return fields;
}

std::optional<std::string> fieldOf(const Fields& fields, std::string_view name) {
    const auto found = std::ranges::find(fields, name, &Fields::value_type::first);
    // Of several fields with the same name, the first counts.
    return found == fields.end() ? std::nullopt : std::optional(found->second);
}

std::u32string toCodePoints(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        const Sequence sequence = firstSequence(text);
        codes += sequence.code;
        // An invalid sequence is passed one byte at a time, so 0xE2 0x82 at the end gives two
        // replacement characters.
        text.remove_prefix(std::max<std::size_t>(sequence.size, 1));
    }
    return codes;
}

std::string toEscaped(std::string_view text) {
    std::string escaped;
    // Codes from 0x10000 on become a surrogate pair: U+1F600 gives 0xD83D and 0xDE00. The low half
    // needs no subtraction, as 0x10000 has no bits among the lowest ten.
    for (const char32_t code : toCodePoints(text))
        if (code < 0x10000)
            escaped += escapeUtf16(code);
        else
            escaped += escapeUtf16(0xD800 + ((code - 0x10000) >> 10)) + escapeUtf16(0xDC00 + (code & 0x3FF));
    return escaped;
}

std::string toValidUtf8(std::string_view text) {
    std::string valid;
    // Counts the valid bytes at the front of the text that are not copied yet, so that a valid run
    // is copied in one piece.
    std::size_t checked = 0;
    while (checked < text.size()) {
        const std::size_t size = firstSequence(text.substr(checked)).size;
        checked += size;
        if (size == 0) {
            valid.append(text.substr(0, checked)).append(REPLACEMENT_CHARACTER);
            // Drops the copied run and the one bad byte, and starts counting anew.
            text.remove_prefix(std::exchange(checked, 0) + 1);
        }
    }
    valid.append(text);
    return valid;
}

std::string firstCharacters(std::string_view text, int count) {
    // Counts down at each beginning of a character and stops at the first one beyond the count, so
    // no character is split. With a count of 0 the first one already stops it.
    const auto isOneTooMany = [&count](char byte) { return beginsUtf8Character(byte) && count-- == 0; };
    return {text.begin(), std::ranges::find_if(text, isOneTooMany)};
}

} // namespace platform::encoding
