/*
 * Pairs a touch with the objects it concerns and looks them up by address.
 */
#include "platform/display/TouchEvent.h"

#include <algorithm>

namespace platform {

// The base is initialised before the members, so the list is tested for emptiness before it is
// moved away.
TouchEvent::TouchEvent(const Touch& touch, std::vector<const DisplayObject*> concerned)
    : Event(TOUCH, !concerned.empty()), _touch(touch), _concerned(std::move(concerned)) {}

const Touch* TouchEvent::touchOn(const DisplayObject& object) const {
    return std::ranges::find(_concerned, &object) != _concerned.end() ? &_touch : nullptr;
}

const Touch* TouchEvent::touchOn(const DisplayObject& object, TouchPhase phase) const {
    return _touch.phase == phase ? touchOn(object) : nullptr;
}

} // namespace platform
