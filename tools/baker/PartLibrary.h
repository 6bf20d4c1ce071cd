#pragma once

#include "baker/Scope.h"

#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

namespace baker {

// Reusable pieces of XML, and the expansion of sources that use them (see assets/README.md).
//
// <part name="badge" tone="ivory">...</part> defines the element <badge>, whose attributes are the
// values of its body, with the part's own as defaults. The body also sees the values of the place
// where it is used, and <content/> in it stands for the children of the <badge>.
// <repeat count="3"> repeats its children with the value `index` (or the one named by `as`) from 0.
// <pick part="hat-{hat}"> uses the part whose name is worked out there.
class PartLibrary {
public:
    // Takes the <part> and <defs> children of a file's root. Throws when a part's name is taken.
    void load(const std::string& path);
    void add(pugi::xml_node root);

    // Appends the children of `source` to `target`, with every part and expression resolved.
    void expand(pugi::xml_node source, const Scope& scope, pugi::xml_node target) const;

    // The children of `source` as an SVG document of the given size, with the library's <defs>.
    std::string toSvg(pugi::xml_node source, const Scope& scope, double width, double height) const;

private:
    struct Place;

    pugi::xml_node partNamed(const std::string& name) const;
    void expandChildren(pugi::xml_node source, const Place& place, pugi::xml_node target) const;
    void expandNode(pugi::xml_node node, const Place& place, pugi::xml_node target) const;
    void expandPart(pugi::xml_node part, pugi::xml_node use, const Place& place, pugi::xml_node target) const;
    void expandRepeat(pugi::xml_node repeat, const Place& place, pugi::xml_node target) const;

    pugi::xml_document _store;
    std::map<std::string, pugi::xml_node, std::less<>> _parts;
};

PartLibrary loadParts(const std::vector<std::string>& paths);

// `outer` with the attributes of `node` added as values.
Scope withAttributes(const Scope& outer, pugi::xml_node node);

} // namespace baker
