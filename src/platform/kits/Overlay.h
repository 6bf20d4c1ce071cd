#pragma once

#include "platform/display/Sprite.h"

namespace platform {

// A screen that is not the application's own, laid over the whole stage, which owns it. It keeps the touches
// and the back key from what lies below. Event::CLOSE says that the player wants it gone; whoever showed it
// then disposes it.
class Overlay : public Sprite {
public:
    // Asks the topmost one to close. False when the stage has none.
    static bool closeTopmost(const Stage& stage);

    void show();

protected:
    // Fills the overlay, which is empty by then, for a stage of that size; again after every resize.
    virtual void build(double width, double height) = 0;

    void requestClose();

private:
    void rebuild();
};

} // namespace platform
