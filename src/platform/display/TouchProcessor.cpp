/*
 * Turns pointer phases and wheel steps into events on objects of the stage. process() picks a
 * path, which runs from one object up through its ancestors: the pressed one's while a press
 * continues, otherwise that of a fresh hit test. handOver() then remembers this path and tells the
 * former objects missing from it, and the path's first object gets the event. capture() and
 * cancel() change the remembered path the same way, and the links are weak, so remembering an
 * object does not keep it alive.
 */
#include "platform/display/TouchProcessor.h"

#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/WheelEvent.h"

#include <algorithm>
#include <utility>

namespace platform {

void TouchProcessor::process(TouchPhase phase, Point position) {
    // Has to be worked out before _isPressed changes below. An ENDED without a press becomes
    // HOVER, while a BEGAN during a press starts over with a hit test.
    const bool continuesPress = _isPressed && (phase == TouchPhase::MOVED || phase == TouchPhase::ENDED);
    // What is left of a cancelled press only hovers.
    _touch.phase = continuesPress || phase == TouchPhase::BEGAN ? phase : TouchPhase::HOVER;
    _touch.position = position;
    _isPresent = true;
    _isPressed = _touch.phase == TouchPhase::BEGAN || _touch.phase == TouchPhase::MOVED;

    // holder() reads _concerned, so the path must be built before handOver() replaces it.
    const Path path = pathOf(continuesPress ? holder() : _stage.hitTest(position));
    handOver(path);
    if (!path.empty()) {
        // These raw pointers stay valid during the dispatch because path still owns the objects.
        std::vector<const DisplayObject*> concerned;
        for (const auto& object : path)
            concerned.push_back(object.get());
        path.front()->dispatchEvent(TouchEvent(_touch, std::move(concerned)));
    }
}

void TouchProcessor::turnWheel(double notches, Point position) {
    if (DisplayObject* hit = _stage.hitTest(position))
        hit->dispatchEvent(WheelEvent(notches));
}

void TouchProcessor::capture(DisplayObject& object) {
    if (_isPressed)
        handOver(pathOf(&object));
}

void TouchProcessor::cancel() {
    _isPresent = false;
    _isPressed = false;
    handOver({});
}

CursorShape TouchProcessor::cursor() const {
    const DisplayObject* object = _isPressed   ? holder()
                                  : _isPresent ? _stage.hitTest(_touch.position)
                                               : nullptr;
    // An object that inherits its cursor passes the question up; if even the root inherits, the
    // arrow is shown.
    while (object != nullptr && object->cursor() == CursorShape::INHERIT)
        object = object->parent();
    return object != nullptr ? object->cursor() : CursorShape::ARROW;
}

TouchProcessor::Path TouchProcessor::pathOf(DisplayObject* object) {
    Path path;
    for (; object != nullptr; object = object->parent())
        path.push_back(std::static_pointer_cast<DisplayObject>(object->shared_from_this()));
    return path;
}

// A button may swap the very child on which it was pressed.
DisplayObject* TouchProcessor::holder() const {
    // The list runs from the innermost object outwards, so when the pressed child has left the
    // stage, its nearest remembered ancestor still there takes over the press.
    for (const auto& each : _concerned)
        if (const auto object = each.lock(); object && object->stage() != nullptr)
            return object.get();
    return nullptr;
}

void TouchProcessor::handOver(const Path& path) {
    // The new path is in place before a listener runs, so a listener that calls capture() starts
    // from current state. Going from {child, parent, root} to {other, parent, root}, just the
    // child is sent an event with an empty list.
    for (const auto& each : std::exchange(_concerned, {path.begin(), path.end()})) {
        const auto former = each.lock();
        if (former && std::ranges::find(path, former) == path.end())
            former->dispatchEvent(TouchEvent(_touch, {}));
    }
}

} // namespace platform
