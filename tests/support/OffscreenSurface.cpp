/*
 * Keeps one hidden window with its OpenGL context for the process, and gives each surface a
 * framebuffer with a colour renderbuffer attached. The constructor makes the context current
 * before bind(), whose GL calls need one, and leaves the new framebuffer bound for drawing.
 */
#include "support/OffscreenSurface.h"

#include "platform/host/desktop/GlWindow.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstdlib>

namespace support {
namespace {

using platform::WindowOptions;

// One window serves every test of the process, and is never closed.
platform::GlWindow& sharedWindow() {
    // SDL reads these when its subsystems start, so they have to be set before the window is made.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    static auto* const window =
        new platform::GlWindow("Tests", {WindowOptions::MIN_WIDTH, WindowOptions::MIN_HEIGHT});
    window->makeCurrent();
    return *window;
}

} // namespace

OffscreenSurface::OffscreenSurface(int width, int height) : _width(width), _height(height) {
    sharedWindow();
    bind();
}

void OffscreenSurface::loseContext() {
    sharedWindow().renewContext();
    // The old ids went with the old context, so bind() overwrites them instead of deleting them.
    bind();
}

void OffscreenSurface::bind() {
    glGenRenderbuffers(1, &_colors);
    glBindRenderbuffer(GL_RENDERBUFFER, _colors);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, _width, _height);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colors);
}

OffscreenSurface::~OffscreenSurface() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_colors);
}

} // namespace support
