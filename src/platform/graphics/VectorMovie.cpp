/*
 * Loads an SVG file and splits it into clips that can each be drawn alone. makeMovie checks the
 * parsed document, indexes it once with a Splitter, and asks that for the markup of each named
 * drawing directly under the root. The markup holds the root's inheritable attributes, the style
 * sheets, and copies of what the drawing refers to. The clips own their strings, so the parsed
 * document is needed only during loading.
 */
#include "platform/graphics/VectorMovie.h"

#include "platform/graphics/SvgTransform.h"
#include "platform/runtime/Error.h"

#include <pugixml.hpp>

#include <algorithm>
#include <functional>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace platform {

namespace {

constexpr int MAX_DEPTH = 64;
// Every clip carries a copy of what it refers to, so a small hostile file could ask for a great deal.
constexpr std::size_t MAX_MARKUP_BYTES = 64 << 20;

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

bool isNamedDrawing(pugi::xml_node node) {
    // A missing attribute reads as an empty string, so this rejects both a missing and an empty
    // id.
    return *node.attribute("id").value() &&
           isOneOf(node.name(), {"g", "use", "path", "rect", "circle", "ellipse", "line", "polyline",
                                 "polygon", "text", "image"});
}

// Visits a node before its children. The limit bounds the recursion, so a deeply nested file ends
// in an Error and not in a stack overflow.
void forEachNode(pugi::xml_node node, const std::function<void(pugi::xml_node)>& visit, int depth = 0) {
    if (depth > MAX_DEPTH)
        throw Error("SVG error: nested too deeply.");
    visit(node);
    for (const pugi::xml_node child : node.children())
        forEachNode(child, visit, depth + 1);
}

// Cuts a document into markup that stands alone, so that drawing a clip never costs the whole document.
class Splitter {
public:
    // The index holds views into the document's own strings, so the document must outlive the
    // Splitter and stay unchanged.
    explicit Splitter(pugi::xml_node root) : _root(root) {
        forEachNode(
            root,
            [this](pugi::xml_node node) {
                // The root is left out, since a reference to it would copy the whole document into
                // a clip. Of several nodes with the same id, the first one counts.
                if (const pugi::xml_attribute id = node.attribute("id"); id && node != _root)
                    _nodesById.emplace(id.value(), node);
                if (std::string_view(node.name()) == "style")
                    _styles.push_back(node);
            });
    }

    // Builds a group in a document of its own, with the definitions ahead of the drawing, and
    // prints it.
    std::string markupOf(pugi::xml_node child) {
        pugi::xml_document document;
        pugi::xml_node group = document.append_child("g");
        inheritFromRoot(group);
        pugi::xml_node definitions = group.append_child("defs");
        for (const pugi::xml_node needed : dependenciesOf(child))
            definitions.append_copy(needed);
        // The clip keeps its transform separately, so leaving it in the markup would apply it
        // twice for anyone who uses both.
        group.append_copy(child).remove_attribute("transform");

        std::ostringstream markup;
        // Raw output adds no indentation or line breaks.
        group.print(markup, "", pugi::format_raw);
        // The sum runs over all clips of the movie, because many small clips can share one large
        // definition.
        _markupBytes += markup.view().size();
        if (_markupBytes > MAX_MARKUP_BYTES)
            throw Error("SVG error: the movie is too large.");
        return markup.str();
    }

private:
    void inheritFromRoot(pugi::xml_node group) const {
        // Settings such as a fill on the root, and namespace declarations, must still reach the
        // drawing. Those that identify, size or place the root itself are dropped.
        for (const pugi::xml_attribute attribute : _root.attributes())
            if (!isOneOf(attribute.name(), {"id", "width", "height", "viewBox", "transform"}))
                group.append_copy(attribute);
    }

    // The style sheets, and whatever they and the child refer to, directly or not.
    std::vector<pugi::xml_node> dependenciesOf(pugi::xml_node child) const {
        std::vector<pugi::xml_node> nodes = _styles;
        // The child's own id counts as seen, so a reference to itself does not copy it into the
        // definitions.
        std::unordered_set<std::string_view> seen{child.attribute("id").value()};
        const auto followLinks = [&](std::string_view text) {
            for (auto hash = text.find('#'); hash != std::string_view::npos; hash = text.find('#')) {
                text.remove_prefix(hash + 1);
                // An id ends at a bracket, quote, space or another hash: "url(#glow)" gives
                // "glow". A colour such as "#ff0000" is looked up too and is normally just not
                // found.
                const auto found = _nodesById.find(text.substr(0, text.find_first_of(")\"' #")));
                if (found != _nodesById.end() && seen.insert(found->first).second)
                    nodes.push_back(found->second);
            }
        };
        const auto scan = [&](pugi::xml_node node) {
            // The text of a style sheet is in the value of a child node, not in an attribute.
            followLinks(node.value());
            for (const pugi::xml_attribute attribute : node.attributes()) {
                followLinks(attribute.value());
            }
        };
        forEachNode(child, scan);
        // The list grows while it is worked through, hence the index: push_back would invalidate
        // iterators. Each id is added once, so circles end: if the child needs a, a needs b and b
        // needs a, the list gains just a and b.
        for (std::size_t next = 0; next < nodes.size(); ++next)
            forEachNode(nodes[next], scan);
        return nodes;
    }

    pugi::xml_node _root;
    std::unordered_map<std::string_view, pugi::xml_node> _nodesById;
    std::vector<pugi::xml_node> _styles;
    std::size_t _markupBytes = 0;
};

std::shared_ptr<VectorMovie> makeMovie(const pugi::xml_document& document,
                                       const pugi::xml_parse_result& result) {
    if (!result)
        throw Error(std::string("SVG error: ") + result.description() + ".");
    const pugi::xml_node root = document.child("svg");
    if (!root)
        throw Error("SVG error: the root element is not <svg>.");
    Splitter splitter(root);
    std::vector<VectorMovie::Clip> clips;
    // Only direct children become clips; a named drawing deeper down stays part of its parent's
    // markup.
    for (const pugi::xml_node child : root.children()) {
        if (isNamedDrawing(child)) {
            clips.push_back(std::make_shared<VectorClip>(
                child.attribute("id").value(), parseSvgTransform(child.attribute("transform").value()),
                splitter.markupOf(child)));
        }
    }
    return std::make_shared<VectorMovie>(std::move(clips));
}

} // namespace

std::shared_ptr<VectorMovie> VectorMovie::load(const std::string& path) {
    pugi::xml_document document;
    return makeMovie(document, document.load_file(path.c_str()));
}

// load_buffer works on a copy, so the text need not outlive the call.
std::shared_ptr<VectorMovie> VectorMovie::parse(std::string_view svg) {
    pugi::xml_document document;
    return makeMovie(document, document.load_buffer(svg.data(), svg.size()));
}

// Names may repeat; the first in file order is returned.
VectorMovie::Clip VectorMovie::childByName(std::string_view name) const {
    const auto found =
        std::ranges::find_if(_children, [name](const Clip& clip) { return clip->name() == name; });
    return found == _children.end() ? nullptr : *found;
}

} // namespace platform
