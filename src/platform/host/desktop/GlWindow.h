#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/host/desktop/DesktopOptions.h"

struct SDL_Cursor;
struct SDL_Window;

namespace platform {

class Picture;

// An SDL window with a current OpenGL ES 2 context. It starts and stops SDL's video system. With
// SDL_VIDEODRIVER=offscreen it needs no display.
class GlWindow {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    // Throws an Error of one line when there is no display or no GL.
    GlWindow(const std::string& title, const WindowOptions& options);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    // In device pixels, of which a HiDPI screen has several to each of the window system's points.
    Size pixelSize() const;
    Point toPixels(int x, int y) const;

    void makeCurrent();
    void swapBuffers();
    // Replaces a context that was lost.
    void renewContext();

    void setIcon(const Picture& icon);
    void setCursor(CursorShape shape);
    void minimize();

private:
    void open(const std::string& title, const WindowOptions& options);
    void close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    SDL_Cursor* _cursor = nullptr;
    CursorShape _cursorShape = CursorShape::ARROW;
};

} // namespace platform
