#include "platform/codecs/XmlElement.h"

#include "platform/codecs/Nesting.h"
#include "platform/runtime/Error.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

using Attribute = std::pair<std::string, std::string>;

XmlElement elementOf(const pugi::xml_node& node, int depth) {
    const int childDepth = nestedIn(depth);
    XmlElement element{node.name()};
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element)
            element.children.push_back(elementOf(child, childDepth));
    return element;
}

void appendTo(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [key, value] : element.attributes)
        node.append_attribute(key.c_str()).set_value(value.c_str());
    for (const XmlElement& child : element.children)
        appendTo(node, child);
}

struct TextWriter final : pugi::xml_writer {
    std::string text;
    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
};

} // namespace

XmlElement XmlElement::parse(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result)
        throw Error(fmt::format("Not XML at byte {}: {}.", result.offset, result.description()));
    return elementOf(document.document_element(), 0);
}

std::string XmlElement::toString() const {
    pugi::xml_document document;
    appendTo(document, *this);
    TextWriter writer;
    document.save(writer, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(writer.text);
}

bool XmlElement::hasAttribute(std::string_view key) const {
    return std::ranges::find(attributes, key, &Attribute::first) != attributes.end();
}

std::string XmlElement::attribute(std::string_view key) const {
    const auto found = std::ranges::find(attributes, key, &Attribute::first);
    return found == attributes.end() ? std::string() : found->second;
}

double XmlElement::number(std::string_view key, double fallback) const {
    if (!hasAttribute(key))
        return fallback;
    const std::string text = attribute(key);
    const char* const end = text.data() + text.size();
    double value = 0;
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        throw Error(fmt::format("The attribute {} of <{}> is not a number.", key, name));
    return value;
}

XmlElement& XmlElement::setAttribute(std::string_view key, std::string value) {
    const auto found = std::ranges::find(attributes, key, &Attribute::first);
    if (found == attributes.end())
        attributes.emplace_back(key, std::move(value));
    else
        found->second = std::move(value);
    return *this;
}

XmlElement& XmlElement::setNumber(std::string_view key, double value) {
    return setAttribute(key, fmt::format("{}", value));
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

std::vector<const XmlElement*> XmlElement::childrenNamed(std::string_view childName) const {
    std::vector<const XmlElement*> named;
    for (const XmlElement& element : children)
        if (element.name == childName)
            named.push_back(&element);
    return named;
}

XmlElement& XmlElement::appendChild(std::string childName) {
    return children.emplace_back(XmlElement{std::move(childName)});
}

} // namespace platform
