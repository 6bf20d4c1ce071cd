#pragma once

#include "platform/display/DisplayObject.h"

#include <optional>
#include <vector>

namespace platform {

// The container of the display list. It owns its children, draws them from the first to the last, and
// disposes them when it is disposed. Its bounds are those of its children, visible or not.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    Sprite() = default;
    ~Sprite() override;

    // Makes a child and adds it on top: auto logo = layer->add<Image>(texture);
    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    // A child leaves its former parent first; one that is already here only changes its place.
    void addChild(std::shared_ptr<DisplayObject> child);
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Does nothing when the object is not a child.
    void removeChild(DisplayObject& child, bool dispose = false);
    void removeChildren(bool dispose = false);

    const Children& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    const std::shared_ptr<DisplayObject>& childAt(int index) const;
    // -1 when the object is not a child.
    int childIndex(const DisplayObject& child) const;
    // True for the container itself and for every descendant.
    bool contains(const DisplayObject& object) const;

    // In the container's own coordinates; nothing outside it is drawn, touched or measured.
    const std::optional<Rectangle>& clipRect() const { return _clipRect; }
    void setClipRect(const std::optional<Rectangle>& clipRect) { change(_clipRect, clipRect); }

    Rectangle boundsUnder(const Matrix& matrix) const override;

protected:
    void onDispose() override;
    void render(Painter& painter) override;
    Rectangle drawnBoundsUnder(const Matrix& matrix) const override;
    DisplayObject* hitTestContent(Point localPoint) override;

private:
    bool announceStage() override;
    void detach(DisplayObject& child);
    void moveChild(int from, int to);
    Rectangle clipped(const Rectangle& area, const Matrix& matrix) const;

    Children _children;
    std::optional<Rectangle> _clipRect;
};

} // namespace platform
