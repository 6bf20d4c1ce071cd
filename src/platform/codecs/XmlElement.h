#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// An XML element with everything below it, as a plain value: a document is its root element. Made for
// descriptions that keep their data in attributes, such as atlases, bitmap fonts and particle files.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes = {};
    std::vector<XmlElement> children = {};

    // Throws an Error for text that is not well-formed or that nests too deeply.
    static XmlElement parse(std::string_view text);

    // Each element on its own line, indented by two spaces a level, with no declaration.
    std::string toString() const;

    bool hasAttribute(std::string_view key) const;
    // Empty when the attribute is absent.
    std::string attribute(std::string_view key) const;
    // The fallback when the attribute is absent; throws an Error when it is not a finite number.
    double number(std::string_view key, double fallback = 0) const;

    XmlElement& setAttribute(std::string_view key, std::string value);
    XmlElement& setNumber(std::string_view key, double value);

    // The first child of that name, or null.
    const XmlElement* child(std::string_view childName) const;
    std::vector<const XmlElement*> childrenNamed(std::string_view childName) const;
    // The reference holds until the next child is appended.
    XmlElement& appendChild(std::string childName);

    bool operator==(const XmlElement&) const = default;
};

} // namespace platform
