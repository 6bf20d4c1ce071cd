#pragma once

namespace platform {

// How a texture is read. On a software driver each way takes about twice as long as the one before.
enum class Sampling {
    NEAREST,
    LINEAR,
    SMOOTH, // through the mipmaps, if there are any
};

} // namespace platform
