/*
 * Turns a fragment of HTML into styled text runs in one pass. parse() cuts the front off the
 * fragment, either a tag or the text up to the next `<`, and hands it to a RunWriter, which keeps
 * the open tags and styles each piece of text by them. The helpers consume their input through
 * take(), so a string_view passed by reference is the reading position they share.
 */
#include "platform/controls/Html.h"

#include "platform/runtime/Error.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace platform::html {
namespace {

constexpr std::size_t MAX_DEPTH = 32;
// "&#x10FFFF;"
constexpr std::size_t MAX_ENTITY_LENGTH = 10;
constexpr std::string_view SPACE = " \t\r\n";

constexpr auto NAMED_ENTITIES = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"amp", "&"},
    {"lt", "<"},
    {"gt", ">"},
    {"quot", "\""},
    {"apos", "'"},
    {"nbsp", "\u00A0"},
    {"copy", "©"},
    {"reg", "®"},
    {"trade", "™"},
    {"ndash", "–"},
    {"mdash", "—"},
    {"lsquo", "‘"},
    {"rsquo", "’"},
    {"ldquo", "“"},
    {"rdquo", "”"},
    {"hellip", "…"},
    {"bull", "•"},
    {"middot", "·"},
});

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // Setting bit 0x20 turns an ASCII capital into its small letter; other bytes, UTF-8 ones
    // included, stay as they are.
    std::ranges::transform(lower, lower.begin(),
                           [](char c) { return isLetter(c) ? static_cast<char>(c | 0x20) : c; });
    return lower;
}

// Removes the first `count` bytes, or all that there are, and returns them.
std::string_view take(std::string_view& text, std::size_t count) {
    // substr() cuts the count to what is left, so the npos of a failed find() takes the whole
    // rest. The callers rely on this.
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

std::optional<std::string> toUtf8(std::uint32_t code) {
    // Zero, surrogates and numbers past the end of Unicode yield nothing, so the entity stays in
    // the text as it was written.
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    constexpr std::array<std::uint32_t, 4> LEADS{0x00, 0xC0, 0xE0, 0xF0};
    const std::size_t tails = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The lead byte holds the top bits and each tail byte six more: 0xE9 has one tail and becomes
    // 0xC3 0xA9.
    std::string bytes(1, static_cast<char>(LEADS[tails] | code >> (6 * tails)));
    for (std::size_t left = tails; left-- > 0;)
        bytes += static_cast<char>(0x80 | (code >> (6 * left) & 0x3F));
    return bytes;
}

std::optional<std::string> entityText(std::string_view name) {
    if (!name.starts_with('#')) {
        const auto entity =
            std::ranges::find(NAMED_ENTITIES, name, [](const auto& pair) { return pair.first; });
        return entity == NAMED_ENTITIES.end() ? std::nullopt : std::optional<std::string>(entity->second);
    }
    const bool isHex = name.starts_with("#x") || name.starts_with("#X");
    name.remove_prefix(isHex ? 2 : 1);
    std::uint32_t code = 0;
    const char* end = name.data() + name.size();
    // Every character must be a digit of the base, so `#12x` is refused. Without digits, or on
    // overflow, the code stays 0, which toUtf8() refuses too.
    return std::from_chars(name.data(), end, code, isHex ? 16 : 10).ptr == end ? toUtf8(code) : std::nullopt;
}

// An ampersand that begins no entity stands for itself, as in the query of a link.
std::string withoutEntities(std::string_view text) {
    std::string plain(take(text, text.find('&')));
    while (!text.empty()) {
        // Looks for the semicolon only within the length of the longest entity, so a stray
        // ampersand costs no search through the whole text.
        const std::size_t end = text.substr(0, MAX_ENTITY_LENGTH).find(';');
        const auto entity = end == text.npos ? std::nullopt : entityText(text.substr(1, end - 1));
        plain += entity.value_or("&");
        // In `a&b=1` only the ampersand is consumed here and `b=1` follows as text. The output is
        // not read again, so `&amp;lt;` becomes `&lt;` and not `<`.
        text.remove_prefix(entity ? end + 1 : 1);
        plain += take(text, text.find('&'));
    }
    return plain;
}

struct Tag {
    std::string name;
    bool isClosing = false;
    std::string href;
};

bool beginsWithTag(std::string_view text) {
    // Needs a letter after `<` or `</`, so `a < b` and `<3` remain text.
    const std::size_t first = text.starts_with("</") ? 2 : 1;
    return text.starts_with('<') && text.size() > first && isLetter(text[first]);
}

std::string_view takeAttributeValue(std::string_view& text) {
    take(text, text.find_first_not_of(SPACE));
    // An unquoted value ends at a space or `>` but not at a slash, so a link keeps its path. A
    // quoted one may also hold spaces and `>`.
    if (!text.starts_with('"') && !text.starts_with('\''))
        return take(text, text.find_first_of(" \t\r\n>"));
    const std::string_view quote = take(text, 1);
    const std::string_view value = take(text, text.find(quote));
    // Drops the closing quote. If there was none, the text is already used up and takeTag()
    // throws.
    take(text, 1);
    return value;
}

Tag takeTag(std::string_view& text) {
    const auto takeName = [&] { return lowerCase(take(text, text.find_first_of(" \t\r\n/=>"))); };
    Tag tag;
    tag.isClosing = text.starts_with("</");
    take(text, tag.isClosing ? 2 : 1);
    tag.name = takeName();
    for (std::string attribute; !text.starts_with('>');) {
        if (text.empty())
            throw Error("An HTML tag is cut short.");
        if (text.starts_with('=')) {
            take(text, 1);
            const std::string_view value = takeAttributeValue(text);
            if (attribute == "href")
                tag.href = withoutEntities(value);
        } else if (text.starts_with('/') || SPACE.find(text.front()) != SPACE.npos) {
            // The attribute's name survives spaces, so `href = "x"` is read like `href="x"`.
            take(text, 1);
        } else {
            // Takes at least one byte, because each character that ends a name is handled before
            // this; so the loop always moves on.
            attribute = takeName();
        }
    }
    take(text, 1);
    return tag;
}

// Collects text into runs under the tags that are open.
class RunWriter {
public:
    explicit RunWriter(const TextStyle& base) : _base(base) {}

    void addText(std::string_view text) {
        TextRun run{std::string(text), _base};
        // Goes from the outermost tag to the innermost: bold and underline add up, while an inner
        // link replaces an outer one.
        for (const Tag& tag : _open) {
            run.style.bold |= tag.name == "b" || tag.name == "strong";
            run.style.underline |= tag.name == "u";
            if (tag.name == "a")
                run.link = tag.href;
        }
        // Text of the same style and link joins the last run, so `a<i>b</i>`, whose tags are
        // dropped, gives the single run `ab`.
        if (!_runs.empty() && _runs.back().style == run.style && _runs.back().link == run.link)
            _runs.back().text += text;
        else if (!text.empty())
            _runs.push_back(std::move(run));
    }

    void addTag(Tag tag) {
        // A paragraph breaks the line where it ends; its opening tag falls through to the ignored
        // ones.
        if (tag.name == "br" || (tag.name == "p" && tag.isClosing))
            addText("\n");
        else if (tag.name != "b" && tag.name != "strong" && tag.name != "u" && tag.name != "a")
            return;
        else if (tag.isClosing)
            close(tag.name);
        else if (_open.size() < MAX_DEPTH)
            _open.push_back(std::move(tag));
        else
            throw Error("HTML tags are nested too deeply.");
    }

    std::vector<TextRun> finish() { return std::move(_runs); }

private:
    void close(const std::string& name) {
        // Searches from the innermost tag outwards. `<b><u></b>` removes only the `b` and leaves
        // `u` open, and a closing tag that matches nothing is ignored.
        const auto tag = std::ranges::find(_open.rbegin(), _open.rend(), name, &Tag::name);
        if (tag != _open.rend())
            _open.erase(std::next(tag).base());
    }

    // Only a reference, so the base style has to outlive the writer.
    const TextStyle& _base;
    std::vector<Tag> _open;
    std::vector<TextRun> _runs;
};

} // namespace

std::vector<TextRun> parse(std::string_view fragment, const TextStyle& base) {
    RunWriter writer(base);
    // The search for the next `<` starts at the second byte, so a `<` that begins no tag is taken
    // as text and every round consumes something.
    while (!fragment.empty())
        if (beginsWithTag(fragment))
            writer.addTag(takeTag(fragment));
        else
            writer.addText(withoutEntities(take(fragment, fragment.find('<', 1))));
    return writer.finish();
}

} // namespace platform::html
