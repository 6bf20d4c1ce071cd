/*
 * Shows a value as one Track over the whole box, divided at the value's fraction: a box 800 wide
 * at 0.25 divides at 200.
 */
#include "platform/controls/ProgressBar.h"

#include "platform/controls/Theme.h"
#include "platform/controls/Track.h"

namespace platform {
namespace {

constexpr Point SIZE{800, 60};

} // namespace

ProgressBar::ProgressBar() : RangeControl(1, 0), _track(add<Track>()) {
    refresh();
}

Point ProgressBar::measure() const {
    return SIZE * Theme::scaled(1);
}

void ProgressBar::layOut() {
    place(*_track, box());
    _track->setDivide(box().width * fraction());
}

} // namespace platform
