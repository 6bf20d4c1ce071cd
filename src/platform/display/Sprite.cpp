/*
 * Keeps an ordered list of shared children and passes measuring, drawing and hit testing down to
 * them. The list and the raw parent pointer in the child describe the same link, so adding and
 * detaching change both, and announceStage() runs after that because its handlers may change the
 * tree again. Drawing walks the list from the front and hit testing from the back, so what is
 * drawn last is touched first.
 */
#include "platform/display/Sprite.h"

#include "platform/display/render/Painter.h"
#include "platform/runtime/Error.h"

#include <algorithm>

namespace platform {

Sprite::~Sprite() {
    // Children are shared and may outlive their container, which would leave them with a dangling
    // parent pointer.
    for (const auto& child : _children)
        child->_parent = nullptr;
}

void Sprite::onDispose() {
    DisplayObject::onDispose();
    removeChildren(true);
}

void Sprite::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), numChildren());
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child)
        throw Error("A child cannot be null.");
    if (index < 0 || index > numChildren())
        throw Error("Invalid child index: " + std::to_string(index));
    if (child->_parent == this) {
        // The child leaves its old place before it is put back, so the last valid index is one
        // lower than for a newcomer: with three children, index 3 becomes 2.
        moveChild(childIndex(*child), std::min(index, numChildren() - 1));
        return;
    }
    // A child that contains this container would close a loop, and the recursive walks through the
    // tree would never end.
    if (const auto* container = dynamic_cast<const Sprite*>(child.get());
        container && container->contains(*this))
        throw Error("An object cannot be added to itself or to one of its descendants.");

    // The events come last, so that their handlers find the display list in order. A child that only
    // moves about on the stage gets none.
    if (child->_parent != nullptr)
        child->_parent->detach(*child);
    // The former parent was another container, so detaching the child shifted nothing in this list
    // and the index still holds.
    _children.insert(_children.begin() + index, child);
    child->_parent = this;
    invalidate();
    child->announceStage();
}

void Sprite::moveChild(int from, int to) {
    if (from != to) {
        auto child = childAt(from);
        _children.erase(_children.begin() + from);
        _children.insert(_children.begin() + to, std::move(child));
        invalidate();
    }
}

// The object must be a child, since an index of -1 would erase outside the list. The caller must
// hold a reference, because erasing the entry may drop the last one.
void Sprite::detach(DisplayObject& child) {
    child._parent = nullptr;
    _children.erase(_children.begin() + childIndex(child));
    invalidate();
}

void Sprite::removeChild(DisplayObject& child, bool dispose) {
    if (child._parent != this)
        return;
    // A copy of the pointer keeps the child alive through the event and dispose(), even if the
    // list held the last reference.
    const auto held = childAt(childIndex(child));
    detach(child);
    child.announceStage();
    if (dispose)
        child.dispose();
}

void Sprite::removeChildren(bool dispose) {
    // Handlers may let go of this container or change its list, so it holds itself and walks a
    // copy. A child that a handler has already moved elsewhere is passed over by the parent check
    // in removeChild().
    const auto held = weak_from_this().lock();
    for (const auto& child : Children(_children))
        removeChild(*child, dispose);
}

bool Sprite::announceStage() {
    if (!DisplayObject::announceStage())
        return false;
    for (const auto& child : Children(_children))
        child->announceStage();
    return true;
}

const std::shared_ptr<DisplayObject>& Sprite::childAt(int index) const {
    if (index < 0 || index >= numChildren())
        throw Error("Invalid child index: " + std::to_string(index));
    return _children[static_cast<std::size_t>(index)];
}

int Sprite::childIndex(const DisplayObject& child) const {
    const auto found =
        std::ranges::find_if(_children, [&child](const auto& each) { return each.get() == &child; });
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

bool Sprite::contains(const DisplayObject& object) const {
    return &object == this || (object._parent != nullptr && contains(*object._parent));
}

Rectangle Sprite::boundsUnder(const Matrix& matrix) const {
    Rectangle area;
    for (const auto& child : _children)
        area = area.united(child->boundsUnder(child->transform().then(matrix)));
    // With no area to unite, the default rectangle is carried through the matrix and the clip
    // rectangle plays no part.
    return area.isEmpty() ? matrix.transformBounds({}) : clipped(area, matrix);
}

Rectangle Sprite::drawnBoundsUnder(const Matrix& matrix) const {
    Rectangle area;
    for (const auto& child : _children)
        area = area.united(child->paintedBoundsUnder(matrix));
    return clipped(area, matrix);
}

Rectangle Sprite::clipped(const Rectangle& area, const Matrix& matrix) const {
    // The clip rectangle is turned into its bounds under the matrix, so under a rotation the
    // result can be larger than what is really visible.
    return _clipRect ? area.intersection(matrix.transformBounds(*_clipRect)) : area;
}

DisplayObject* Sprite::hitTestContent(Point localPoint) {
    if (_clipRect && !_clipRect->contains(localPoint))
        return nullptr;
    for (auto topmost = _children.rbegin(); topmost != _children.rend(); ++topmost) {
        const auto& child = *topmost;
        const Matrix matrix = child->transform();
        // A child scaled to nothing has no inverse to carry the point into its coordinates, so it
        // cannot be hit.
        if (!matrix.isInvertible())
            continue;
        if (DisplayObject* hit = child->hitTest(matrix.inverted().transformPoint(localPoint)))
            return hit;
    }
    return nullptr;
}

void Sprite::render(Painter& painter) {
    const Painter::Scope scope(painter);
    if (_clipRect)
        painter.clipTo(*_clipRect);
    for (const auto& child : _children)
        child->paint(painter);
}

} // namespace platform
