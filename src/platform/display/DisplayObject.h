#pragma once

#include "platform/display/Align.h"
#include "platform/display/BlendMode.h"
#include "platform/graphics/Matrix.h"
#include "platform/runtime/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <numbers>

namespace platform {

class FragmentFilter;
class Painter;
class RenderCache;
class Sprite;
class Stage;

constexpr double degreesToRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

enum class CursorShape { INHERIT, ARROW, BUTTON, TEXT };

// Whether an object is rendered once into a texture that stands in for it until it changes.
enum class CacheMode {
    NONE,
    TRANSPARENT,
    // For backdrops: the picture ends at the stage's edges and replaces what lies below without blending.
    OPAQUE,
};

// Anything that can stand in the display list. It is always held by a shared_ptr; its parent owns it.
// It dispatches Event::ADDED_TO_STAGE and Event::REMOVED_FROM_STAGE after the fact, and a TouchEvent
// bubbles up from the object that was hit. Disposing it also takes it out of its parent. A setter that is
// given the value it already has causes no new frame.
class DisplayObject : public EventDispatcher {
public:
    ~DisplayObject() override;

    // Where the pivot lies in the parent.
    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { setPosition({x, _position.y}); }
    void setY(double y) { setPosition({_position.x, y}); }
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setPosition(Point position);

    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScaleX(double scale) { setScale(scale, _scale.y); }
    void setScaleY(double scale) { setScale(_scale.x, scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);

    // Radians, clockwise about the pivot. The value is kept as given, whole turns included.
    double rotation() const { return _rotation; }
    void setRotation(double radians);

    // The point of the object's own coordinates by which it is placed, scaled and turned.
    void setPivot(double x, double y);
    virtual void alignPivot(HAlign hAlign = HAlign::CENTER, VAlign vAlign = VAlign::CENTER);
    // Centres the pivot and places it.
    void centerAt(double x, double y);

    // The size of bounds(). The setters scale one of the object's own axes and keep a mirroring;
    // objects that lay themselves out, such as text fields, change their size instead.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);
    // Scale both axes alike, so that the aspect ratio is kept.
    void scaleToWidth(double width);
    void scaleToHeight(double height);

    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    bool visible() const { return _visible; }
    void setVisible(bool visible);
    void setBlendMode(BlendMode mode);

    // An object that is not touchable lets touches through, and so do its children.
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    // The pointer's shape over this object and its children.
    CursorShape cursor() const { return _cursor; }
    void setCursor(CursorShape cursor) { _cursor = cursor; }

    // A filter's result is kept for as long as the object does not change. Objects may share a filter.
    const std::shared_ptr<FragmentFilter>& filter() const { return _filter; }
    void setFilter(std::shared_ptr<FragmentFilter> filter);
    CacheMode cacheMode() const { return _cacheMode; }
    void setCacheMode(CacheMode mode);

    Sprite* parent() const { return _parent; }
    // Null while the object is not on the stage.
    Stage* stage() const;
    void removeFromParent(bool dispose = false);

    // From the object's own coordinates to its parent's, and to the stage's.
    Matrix transform() const;
    Matrix globalTransform() const;
    Point localToGlobal(Point point) const { return globalTransform().transformPoint(point); }
    Point globalToLocal(Point point) const { return globalTransform().inverted().transformPoint(point); }

    // The bounds in the parent's, the object's own and the stage's coordinates.
    Rectangle bounds() const { return boundsUnder(transform()); }
    Rectangle localBounds() const { return boundsUnder({}); }
    Rectangle globalBounds() const { return boundsUnder(globalTransform()); }
    // The upright rectangle around the object after its own coordinates went through the matrix.
    virtual Rectangle boundsUnder(const Matrix& matrix) const = 0;

    // The topmost visible, touchable object at a point of this object's own coordinates, or null.
    DisplayObject* hitTest(Point localPoint);

protected:
    DisplayObject();

    void onDispose() override;
    EventDispatcher* eventParent() const override;

    // Draws the content in the object's own coordinates.
    virtual void render(Painter& painter) = 0;
    // Like boundsUnder(), but around what render() really draws.
    virtual Rectangle drawnBoundsUnder(const Matrix& matrix) const { return boundsUnder(matrix); }
    // hitTest() of an object that is visible and touchable. By default its bounds count.
    virtual DisplayObject* hitTestContent(Point localPoint);

    // To be called whenever render() would draw something else than before.
    void invalidate();
    // Sets a field that render() depends on; true when that changed it.
    template <class T>
    bool change(T& field, const T& value) {
        if (field == value)
            return false;
        field = value;
        invalidate();
        return true;
    }

    // Goes up with every change of the content, that of descendants included.
    std::uint64_t revision() const { return _revision; }

private:
    friend class RenderCache;
    friend class Sprite;

    bool isShown() const { return _visible && _alpha > 0; }
    template <class T>
    void place(T& field, const T& value);
    void scaleEvenly(double ownLength, double length);
    void resetCache();
    void paint(Painter& painter);
    Rectangle paintedBoundsUnder(const Matrix& parentMatrix) const;
    // Dispatches the event that is due if the object came to the stage or left it; true when one was.
    virtual bool announceStage();

    Point _position;
    Point _scale{1, 1};
    Point _pivot;
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    bool _announcedOnStage = false;
    BlendMode _blendMode = BlendMode::INHERIT;
    CursorShape _cursor = CursorShape::INHERIT;
    CacheMode _cacheMode = CacheMode::NONE;
    std::uint64_t _revision = 0;
    Sprite* _parent = nullptr;
    std::shared_ptr<FragmentFilter> _filter;
    std::unique_ptr<RenderCache> _cache;
};

} // namespace platform
