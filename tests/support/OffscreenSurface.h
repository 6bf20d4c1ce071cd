#pragma once

namespace support {

// A bound framebuffer of any size that needs no display. The OpenGL ES 2 context behind it is made for the
// first surface and serves the whole process.
class OffscreenSurface {
public:
    OffscreenSurface(int width, int height);
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;
    ~OffscreenSurface();

    // Destroys the context with everything in it, and binds an empty surface in a new one.
    void loseContext();

private:
    void bind();

    int _width;
    int _height;
    unsigned _framebuffer = 0;
    unsigned _colors = 0;
};

} // namespace support
