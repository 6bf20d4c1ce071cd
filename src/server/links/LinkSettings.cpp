/*
 * Reads the JSON settings file into one optional group per provider. Each top-level entry is
 * wrapped in a Section, which fetches the required keys and throws an Error naming the file, the
 * section and the key when a text is missing or empty. An absent section leaves its provider
 * unset, while an unknown one is an error, so a misspelt name does not pass unnoticed.
 */
#include "server/links/LinkSettings.h"

#include "platform/codecs/Json.h"
#include "platform/runtime/Error.h"
#include "platform/storage/Files.h"

#include <filesystem>

namespace server {

using platform::Error;
using platform::Value;
using platform::ValueMap;

namespace {

// One provider's part of the file.
class Section {
public:
    Section(const std::string& path, const ValueMap::Entry& entry) : _path(path), _entry(entry) {}

    std::string text(const std::string& key) const { return filled(_entry.value[key], key); }

    std::vector<std::string> texts(const std::string& key) const {
        std::vector<std::string> texts;
        for (const Value& item : _entry.value[key].listOrEmpty())
            texts.push_back(filled(item, key));
        if (texts.empty())
            throw lacking(key);
        return texts;
    }

    // A relative path starts from the settings file.
    std::string file(const std::string& key) const {
        // With settings in /etc/game/links.json, the text keys/ca.pem gives /etc/game/keys/ca.pem;
        // an absolute path replaces the directory altogether.
        return std::filesystem::path(_path).parent_path() / text(key);
    }

    // Null gives the empty path, but a text that is present and empty goes on to file and throws.
    std::string optionalFile(const std::string& key) const {
        return _entry.value[key].isNull() ? "" : file(key);
    }

private:
    std::string filled(const Value& value, const std::string& key) const {
        if (value.textOr("").empty())
            throw lacking(key);
        return value.asText();
    }

    Error lacking(const std::string& key) const { return Error(_path + " lacks " + _entry.key + "." + key); }

    // Both are references, so a section must not outlive the path and the entry; load makes a new
    // one for each turn of its loop.
    const std::string& _path;
    const ValueMap::Entry& _entry;
};

// The parser's own message could quote a secret.
Value readObject(const std::string& path) {
    // Read outside the try, so that an error about the file itself keeps its own message.
    const std::string text = platform::files::read(path);
    try {
        return platform::json::decode(text).asMap();
    } catch (const Error&) {
        throw Error(path + " is not a JSON object");
    }
}

} // namespace

LinkSettings LinkSettings::load(const std::string& path) {
    LinkSettings settings;
    const Value sections = readObject(path);
    for (const auto& entry : sections.asMap()) {
        const Section section(path, entry);
        if (entry.key == "google")
            settings.google = {section.text("clientId"), section.text("tokenInfoUrl")};
        else if (entry.key == "facebook")
            settings.facebook = {section.text("appId"), section.text("appSecret"),
                                 section.text("debugTokenUrl")};
        else if (entry.key == "gameCenter")
            settings.gameCenter = {section.text("bundleId"), section.texts("certificateHosts"),
                                   section.file("authorityFile"), section.optionalFile("httpsAuthorityFile")};
        else
            throw Error(path + " has the unknown section \"" + entry.key + "\"");
    }
    return settings;
}

} // namespace server
