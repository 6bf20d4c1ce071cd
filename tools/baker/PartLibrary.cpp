/*
 * Expands XML that uses named parts into plain XML, and into SVG text for a renderer. Loading
 * copies parts and definitions into one store; expansion then walks a source recursively and
 * appends to a target, giving each part a place of its own with the values in force and a link to
 * the place that used it. Through that link the content element gets back to the caller's children
 * and values. Expansion leaves the store unchanged, so one library serves many drawings.
 */
#include "baker/PartLibrary.h"

#include "baker/Files.h"

#include <fmt/core.h>

#include <set>
#include <sstream>

namespace baker {
namespace {

// Far deeper than any drawing; reached only by a part that uses itself.
constexpr int MAX_PART_DEPTH = 32;

// The renderer skips what it does not know, so a misspelt part would just be missing from the picture.
void checkElements(pugi::xml_node parent) {
    static const std::set<std::string_view> SVG_ELEMENTS = {
        "circle",   "clipPath",       "defs",  "ellipse", "filter",  "g",
        "line",     "linearGradient", "mask",  "path",    "pattern", "polygon",
        "polyline", "radialGradient", "rect",  "stop",    "style",   "svg",
        "symbol",   "text",           "tspan", "use"};
    for (const pugi::xml_node child : parent.children()) {
        const std::string_view name = child.name();
        // The prefix covers the filter primitives, such as feGaussianBlur.
        if (child.type() == pugi::node_element && !SVG_ELEMENTS.contains(name) && !name.starts_with("fe"))
            throw platform::Error(fmt::format("unknown element <{}>", name));
        checkElements(child);
    }
}

} // namespace

// Where a node is being expanded: the values in force, and the use of the enclosing part.
struct PartLibrary::Place {
    Scope scope;
    pugi::xml_node use = {};
    // Null outside a part. It points to a place further up the call stack, so a place must not
    // outlive the expansion.
    const Place* caller = nullptr;
    int depth = 0;
};

void PartLibrary::load(const std::string& path) {
    const pugi::xml_document document = loadXml(path);
    within(path, [&] { add(document.document_element()); });
}

void PartLibrary::add(pugi::xml_node root) {
    for (const pugi::xml_node defs : root.children("defs"))
        _store.append_copy(defs);
    for (const pugi::xml_node part : root.children("part")) {
        const std::string name = part.attribute("name").value();
        // The file's own document ends with load, so the handles kept by name must point into the
        // store.
        pugi::xml_node stored = _store.append_copy(part);
        // Otherwise the part's name would become a default value called "name" in its body.
        stored.remove_attribute("name");
        if (!_parts.emplace(name, stored).second)
            throw platform::Error(fmt::format("the part \"{}\" is defined twice", name));
    }
}

void PartLibrary::expand(pugi::xml_node source, const Scope& scope, pugi::xml_node target) const {
    expandChildren(source, Place{scope}, target);
}

std::string PartLibrary::toSvg(pugi::xml_node source, const Scope& scope, double width, double height) const {
    pugi::xml_document document;
    pugi::xml_node svg = document.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("viewBox") = fmt::format("0 0 {} {}", width, height).c_str();
    svg.append_attribute("preserveAspectRatio") = "none";
    for (const pugi::xml_node defs : _store.children("defs"))
        expand(defs, scope, svg.append_child("defs"));
    expand(source, scope, svg);
    // Checked after expansion, when the elements for parts are gone and a misspelt one has been
    // copied through unchanged.
    checkElements(svg);

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

pugi::xml_node PartLibrary::partNamed(const std::string& name) const {
    const auto found = _parts.find(name);
    if (found == _parts.end())
        throw platform::Error(fmt::format("unknown part \"{}\"", name));
    return found->second;
}

void PartLibrary::expandChildren(pugi::xml_node source, const Place& place, pugi::xml_node target) const {
    for (const pugi::xml_node child : source.children())
        expandNode(child, place, target);
}

// Parts are looked up first, so a part called "repeat" would hide the built-in element.
void PartLibrary::expandNode(pugi::xml_node node, const Place& place, pugi::xml_node target) const {
    const std::string_view name = node.name();
    if (node.type() != pugi::node_element) {
        target.append_child(pugi::node_pcdata).set_value(place.scope.substitute(node.value()).c_str());
    } else if (const auto part = _parts.find(name); part != _parts.end()) {
        expandPart(part->second, node, place, target);
    } else if (name == "pick") {
        expandPart(partNamed(place.scope.substitute(node.attribute("part").value())), node, place, target);
    } else if (name == "repeat") {
        expandRepeat(node, place, target);
    } else if (name == "content" && place.caller) {
        // These children were written at the caller, so they see its values, not those of the
        // part's body.
        expandChildren(place.use, *place.caller, target);
    } else {
        pugi::xml_node copy = target.append_child(node.name());
        for (const pugi::xml_attribute attribute : node.attributes())
            copy.append_attribute(attribute.name()) = place.scope.substitute(attribute.value()).c_str();
        expandChildren(node, place, copy);
    }
}

void PartLibrary::expandPart(pugi::xml_node part, pugi::xml_node use, const Place& place,
                             pugi::xml_node target) const {
    if (place.depth == MAX_PART_DEPTH)
        throw platform::Error(fmt::format("the part \"{}\" uses itself", use.name()));
    Place body{place.scope, use, &place, place.depth + 1};
    // Read in the caller's scope: with a width of 40 there, width="{width / 2}" gives the body 20,
    // whatever the order of the attributes.
    for (const pugi::xml_attribute given : use.attributes())
        body.scope.set(given.name(), place.scope.substitute(given.value()));
    // Defaults read the body's scope, so they can build on given values: half="{size / 2}" becomes
    // 20 when the use says size="40". A default also replaces a value of the same name inherited
    // from the caller.
    for (const pugi::xml_attribute fallback : part.attributes())
        if (!use.attribute(fallback.name()))
            body.scope.set(fallback.name(), body.scope.substitute(fallback.value()));
    if (use.attribute("transform")) {
        target = target.append_child("g");
        target.append_attribute("transform") = body.scope.value("transform").c_str();
    }
    expandChildren(part, body, target);
}

void PartLibrary::expandRepeat(pugi::xml_node repeat, const Place& place, pugi::xml_node target) const {
    const double count = parseNumber(place.scope.substitute(repeat.attribute("count").value()));
    Place turn = place;
    // A count of 2.5 gives the turns 0, 1 and 2; zero or less gives none.
    for (int index = 0; index < count; ++index) {
        turn.scope.set(repeat.attribute("as").as_string("index"), std::to_string(index));
        expandChildren(repeat, turn, target);
    }
}

PartLibrary loadParts(const std::vector<std::string>& paths) {
    PartLibrary parts;
    // Names are resolved at expansion, so a part can use one from a later file.
    for (const std::string& path : paths)
        parts.load(path);
    return parts;
}

Scope withAttributes(const Scope& outer, pugi::xml_node node) {
    Scope scope = outer;
    // Reads the scope as it grows, so an attribute can use an earlier one: a="4" b="{a * 2}" sets
    // b to 8.
    for (const pugi::xml_attribute attribute : node.attributes())
        scope.set(attribute.name(), scope.substitute(attribute.value()));
    return scope;
}

} // namespace baker
