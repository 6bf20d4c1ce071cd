/*
 * Adds overlays as children of the current stage and refills them from scratch, once when shown
 * and again on each resize.
 */
#include "platform/kits/Overlay.h"

#include "platform/display/DisplayEngine.h"
#include "platform/display/Stage.h"

namespace platform {

bool Overlay::closeTopmost(const Stage& stage) {
    // Later children lie on top, so the search runs from the last one down.
    for (int index = stage.numChildren() - 1; index >= 0; --index) {
        if (const auto overlay = std::dynamic_pointer_cast<Overlay>(stage.childAt(index))) {
            overlay->requestClose();
            return true;
        }
    }
    return false;
}

void Overlay::show() {
    Stage& screen = *DisplayEngine::current().stage();
    screen.addChild(sharedAs<Overlay>());
    _subscriptions += screen.addEventListener(Event::RESIZE, this, &Overlay::rebuild);
    // Comes after addChild(), since rebuild() takes the size from stage().
    rebuild();
}

void Overlay::requestClose() {
    dispatchEvent(Event(Event::CLOSE));
}

void Overlay::rebuild() {
    removeChildren();
    build(stage()->stageWidth(), stage()->stageHeight());
}

} // namespace platform
