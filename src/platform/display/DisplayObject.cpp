/*
 * Keeps an object's placement, look and revision, and paints it directly or through a cache.
 * Changed content raises the object's own revision and climbs through its ancestors, while a
 * changed placement only affects the parent's content. That lets a cached picture survive moving,
 * turning and fading. Painting applies transform, alpha and blend mode before the content is
 * drawn.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/FragmentFilter.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Painter.h"
#include "platform/display/render/RenderCache.h"

#include <algorithm>

namespace platform {

DisplayObject::DisplayObject() = default;

// Defined here because destroying the cache pointer needs the complete RenderCache type, which the
// header only declares.
DisplayObject::~DisplayObject() = default;

void DisplayObject::onDispose() {
    removeFromParent();
    _filter.reset();
    _cache.reset();
    EventDispatcher::onDispose();
}

EventDispatcher* DisplayObject::eventParent() const {
    return _parent;
}

void DisplayObject::setPosition(Point position) {
    place(_position, position);
}

void DisplayObject::setScale(double scaleX, double scaleY) {
    place(_scale, {scaleX, scaleY});
}

void DisplayObject::setRotation(double radians) {
    place(_rotation, radians);
}

void DisplayObject::setPivot(double x, double y) {
    place(_pivot, {x, y});
}

void DisplayObject::alignPivot(HAlign hAlign, VAlign vAlign) {
    const Rectangle area = localBounds();
    setPivot(area.x + area.width * fractionOf(hAlign), area.y + area.height * fractionOf(vAlign));
}

void DisplayObject::centerAt(double x, double y) {
    alignPivot();
    setPosition(x, y);
}

void DisplayObject::setWidth(double width) {
    // Measures the unturned object, so rotation plays no part. An own width of 200 with scale -1,
    // set to 100, gives scale -0.5. Content without width is left alone, since no scale could
    // stretch it.
    if (const double own = localBounds().width; own > 0)
        setScaleX(std::copysign(width / own, _scale.x));
}

void DisplayObject::setHeight(double height) {
    if (const double own = localBounds().height; own > 0)
        setScaleY(std::copysign(height / own, _scale.y));
}

void DisplayObject::setSize(double width, double height) {
    // Goes through the virtual setters, so objects that lay themselves out are resized rather than
    // scaled.
    setWidth(width);
    setHeight(height);
}

void DisplayObject::scaleToWidth(double width) {
    scaleEvenly(localBounds().width, width);
}

void DisplayObject::scaleToHeight(double height) {
    scaleEvenly(localBounds().height, height);
}

void DisplayObject::scaleEvenly(double ownLength, double length) {
    if (ownLength > 0)
        setScale(std::copysign(length / ownLength, _scale.x), std::copysign(length / ownLength, _scale.y));
}

void DisplayObject::setAlpha(double alpha) {
    place(_alpha, std::clamp(alpha, 0.0, 1.0));
}

void DisplayObject::setVisible(bool visible) {
    place(_visible, visible);
}

void DisplayObject::setBlendMode(BlendMode mode) {
    place(_blendMode, mode);
}

void DisplayObject::setFilter(std::shared_ptr<FragmentFilter> filter) {
    if (change(_filter, filter))
        resetCache();
}

void DisplayObject::setCacheMode(CacheMode mode) {
    if (change(_cacheMode, mode))
        resetCache();
}

void DisplayObject::resetCache() {
    // Either a filter or a cache mode calls for a cache, so removing one keeps caching for the
    // other. A new cache replaces the old, whose picture was made under the former setting.
    _cache = _filter || _cacheMode != CacheMode::NONE ? std::make_unique<RenderCache>(*this) : nullptr;
}

// Where and how an object is shown is part of its parent's content, not of its own.
template <class T>
void DisplayObject::place(T& field, const T& value) {
    if (field == value)
        return;
    // Taken before the assignment, because an object that is just being hidden must still vanish
    // from the parent's picture. One hidden before and after costs no frame.
    const bool wasShown = isShown();
    field = value;
    if (_parent != nullptr && (wasShown || isShown()))
        _parent->invalidate();
}

void DisplayObject::invalidate() {
    // Counts even while the object is hidden, though the climb stops there. Nothing is lost, since
    // showing the object again invalidates its parent.
    ++_revision;
    if (_parent != nullptr && isShown())
        _parent->invalidate();
}

Stage* DisplayObject::stage() const {
    // Climbs to the topmost ancestor, which gives null if that is not a Stage.
    return _parent != nullptr ? _parent->stage() : dynamic_cast<Stage*>(const_cast<DisplayObject*>(this));
}

void DisplayObject::removeFromParent(bool dispose) {
    if (_parent != nullptr)
        _parent->removeChild(*this, dispose);
    else if (dispose)
        this->dispose();
}

bool DisplayObject::announceStage() {
    const bool isOnStage = stage() != nullptr;
    // Comparing with the last announcement keeps an event from being repeated when nothing
    // changed. The flag is updated before the dispatch, so a listener that moves the object again
    // meets the right state.
    if (isOnStage == _announcedOnStage)
        return false;
    _announcedOnStage = isOnStage;
    if (_cache)
        _cache->release();
    dispatchEvent(Event(isOnStage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE));
    return true;
}

Matrix DisplayObject::transform() const {
    // The pivot is moved to the origin first, so that scaling and turning leave it in place. With
    // pivot (10, 5), scale 2, no rotation and position (100, 50), the own point (20, 5) lands on
    // (120, 50).
    const Matrix scaled{_scale.x, 0, 0, _scale.y, -_pivot.x * _scale.x, -_pivot.y * _scale.y};
    const Matrix turned = _rotation == 0 ? scaled : scaled.then(Matrix::rotation(_rotation));
    return turned.then(Matrix::translation(_position.x, _position.y));
}

Matrix DisplayObject::globalTransform() const {
    return _parent != nullptr ? transform().then(_parent->globalTransform()) : transform();
}

DisplayObject* DisplayObject::hitTest(Point localPoint) {
    // Alpha is not asked, so a fully transparent object can still be hit.
    return _visible && _touchable ? hitTestContent(localPoint) : nullptr;
}

DisplayObject* DisplayObject::hitTestContent(Point localPoint) {
    return localBounds().contains(localPoint) ? this : nullptr;
}

void DisplayObject::paint(Painter& painter) {
    if (!isShown())
        return;
    const Painter::Scope scope(painter);
    painter.transformBy(transform());
    painter.fadeBy(_alpha);
    painter.blendWith(_blendMode);
    // A scale of zero on either axis flattens the object to nothing, so there is nothing to draw.
    if (!painter.state().matrix.isInvertible())
        return;
    if (_cache)
        _cache->draw(painter);
    else
        render(painter);
}

Rectangle DisplayObject::paintedBoundsUnder(const Matrix& parentMatrix) const {
    const Rectangle drawn = isShown() ? drawnBoundsUnder(transform().then(parentMatrix)) : Rectangle{};
    // The margin is added after the matrix, so the object's scale does not enlarge it: a margin of
    // 5 turns 100 by 40 into 110 by 50. An empty area stays empty.
    return _filter && !drawn.isEmpty() ? drawn.inflated(_filter->margin(), _filter->margin()) : drawn;
}

} // namespace platform
