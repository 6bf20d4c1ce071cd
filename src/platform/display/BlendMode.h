#pragma once

namespace platform {

enum class BlendMode {
    INHERIT, // as the parent is drawn
    NORMAL,
    ADD,
    NONE, // replaces what lies below, which is much cheaper for a large opaque picture
};

} // namespace platform
