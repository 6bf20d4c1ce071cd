/*
 * Owns SDL's video subsystem, one window, its OpenGL ES 2 context and its cursor. The constructor
 * starts the video with hints that must be in place beforehand, then opens the window and creates
 * the context; close undoes this in reverse. SDL measures the mouse in window points, while the
 * drawing is in pixels, and toPixels converts between them. A lost context is replaced by
 * renewContext without touching the window.
 */
#include "platform/host/desktop/GlWindow.h"

#include "platform/graphics/Picture.h"
#include "platform/runtime/Error.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// Of the desktop's free area; the rest is left for the title bar.
constexpr double DEFAULT_SHARE = 0.88;

// A variable that is set but empty counts as missing.
bool isSet(const char* variable) {
    const char* const value = SDL_getenv(variable);
    return value && *value;
}

// Left to itself, SDL falls back to a driver that shows nothing.
void chooseVideoDriver() {
    if (isSet("SDL_VIDEODRIVER"))
        return;
    const bool hasX11 = isSet("DISPLAY");
    const bool hasWayland = isSet("WAYLAND_DISPLAY");
    if (!hasX11 && !hasWayland)
        throw Error("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set.");
    // With both systems present, X11 is tried first and Wayland is the fallback. The override
    // priority makes this choice win over hints set with a lower one.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                            !hasWayland ? "x11"
                            : !hasX11   ? "wayland"
                                        : "x11,wayland",
                            SDL_HINT_OVERRIDE);
}

void startVideo() {
    chooseVideoDriver();
    // DesktopHost catches the quit signals itself, and SDL's own handlers would compete with it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Otherwise a fullscreen window would be minimised when it loses the focus, which DesktopHost
    // takes for a move to the background.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Through EGL. Through GLX, a missing driver ends the program with an X protocol error.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error(std::string("The display cannot be opened: ") + SDL_GetError());
    // SDL may switch text input on as the video starts; it has to stay off until the host asks for
    // the keyboard.
    SDL_StopTextInput();
}

GlWindow::Size defaultSize() {
    // These values remain if the display's bounds cannot be read.
    SDL_Rect desktop{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // On a free area of 1920x1080, the smaller of 480 and 360 is 360; 88 percent of it is cut to
    // 316, and the window becomes 1264x948. Working in whole units keeps it at exactly 4:3.
    const int unit = static_cast<int>(DEFAULT_SHARE * std::min(desktop.w / 4, desktop.h / 3));
    return {std::max(4 * unit, WindowOptions::MIN_WIDTH), std::max(3 * unit, WindowOptions::MIN_HEIGHT)};
}

Error noGl() {
    return Error(std::string("OpenGL ES 2 is not available: ") + SDL_GetError());
}

} // namespace

GlWindow::GlWindow(const std::string& title, const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
    startVideo();
    // A constructor that throws gets no destructor call, so a half-opened window has to be closed
    // here. If startVideo throws, there is no window or context yet.
    try {
        open(title, options);
    } catch (const Error&) {
        close();
        throw;
    }
}

GlWindow::~GlWindow() {
    close();
}

void GlWindow::open(const std::string& title, const WindowOptions& options) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    // SDL's default minor version names an ES that does not exist.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // The width alone is tested, as the command line sets both sides or neither.
    const Size size = options.width > 0 ? Size{options.width, options.height} : defaultSize();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                               size.height, flags);
    if (!_window)
        throw noGl();
    SDL_SetWindowMinimumSize(_window, WindowOptions::MIN_WIDTH, WindowOptions::MIN_HEIGHT);
    renewContext();
}

void GlWindow::close() {
    // Also runs after a failed open: SDL_FreeCursor accepts null, and the other two are checked.
    // The context goes before its window, and both before the video subsystem.
    SDL_FreeCursor(_cursor);
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::renewContext() {
    if (_context)
        SDL_GL_DeleteContext(_context);
    // On failure this stores null, so close does not delete the old context a second time.
    _context = SDL_GL_CreateContext(_window);
    if (!_context)
        throw noGl();
    // The interval belongs to the current context, so each new one needs it set again.
    SDL_GL_SetSwapInterval(1);
}

GlWindow::Size GlWindow::pixelSize() const {
    Size size;
    SDL_GL_GetDrawableSize(_window, &size.width, &size.height);
    return size;
}

Point GlWindow::toPixels(int x, int y) const {
    Size points;
    SDL_GetWindowSize(_window, &points.width, &points.height);
    const Size pixels = pixelSize();
    // In a window of 800 points and 1600 pixels, x = 100 becomes 200. The leading 1.0 makes the
    // division one of doubles, which keeps fractions.
    return {1.0 * x * pixels.width / points.width, 1.0 * y * pixels.height / points.height};
}

void GlWindow::makeCurrent() {
    SDL_GL_MakeCurrent(_window, _context);
}

void GlWindow::swapBuffers() {
    SDL_GL_SwapWindow(_window);
}

void GlWindow::setIcon(const Picture& icon) {
    std::vector<std::uint32_t> pixels(icon.pixels().size());
    // SDL expects colours that are not multiplied by their alpha.
    std::ranges::transform(icon.pixels(), pixels.begin(), unpremultiplied);
    constexpr int BYTES = sizeof(std::uint32_t);
    // The surface borrows the vector's memory, so the vector must outlive it. SDL_SetWindowIcon
    // makes its own copy, after which both can go.
    SDL_Surface* const surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width(), icon.height(), 8 * BYTES,
                                           icon.width() * BYTES, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void GlWindow::setCursor(CursorShape shape) {
    // DesktopHost calls this with every frame; a system cursor is created just when the shape
    // changes.
    if (std::exchange(_cursorShape, shape) == shape)
        return;
    SDL_Cursor* const cursor = SDL_CreateSystemCursor(shape == CursorShape::BUTTON ? SDL_SYSTEM_CURSOR_HAND
                                                      : shape == CursorShape::TEXT ? SDL_SYSTEM_CURSOR_IBEAM
                                                                                   : SDL_SYSTEM_CURSOR_ARROW);
    // The new cursor is set before the old one is freed, because SDL falls back to its default
    // when the cursor in use is freed.
    SDL_SetCursor(cursor);
    SDL_FreeCursor(std::exchange(_cursor, cursor));
}

void GlWindow::minimize() {
    SDL_MinimizeWindow(_window);
}

} // namespace platform
