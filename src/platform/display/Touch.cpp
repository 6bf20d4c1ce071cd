/*
 * Converts the touch's stage position into the coordinates of a given object.
 */
#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"

namespace platform {

Point Touch::locationIn(const DisplayObject& space) const {
    return space.globalToLocal(position);
}

} // namespace platform
