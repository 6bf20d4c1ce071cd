/*
 * Translates SDL's events into the calls that Host expects and shows the engine's picture in a GL
 * window. Host's frame calls pollInput, which empties the event queue through handle, and then
 * presentFrame. A mouse position is converted to pixels and kept in _pointer, and _isPressed tells
 * a drag from a hover. Changes of the window's size go through followResize and settle in
 * fitStage.
 */
#include "platform/host/desktop/DesktopHost.h"

#include "platform/host/Letterbox.h"
#include "platform/host/desktop/System.h"
#include "platform/runtime/Heap.h"

#include <SDL.h>

#include <utility>

namespace platform {
namespace {

// A resize rebuilds the screen, so it waits until the window has kept its size for this long.
constexpr double RESIZE_PAUSE_MS = 150;

// 0 for a key that means nothing to the application.
std::uint32_t keyCodeOf(SDL_Keycode symbol) {
    switch (symbol) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return key::BACK;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return key::ENTER;
    case SDLK_BACKSPACE:
        return key::BACKSPACE;
    case SDLK_DELETE:
        return key::DELETE;
    case SDLK_HOME:
        return key::HOME;
    case SDLK_END:
        return key::END;
    case SDLK_LEFT:
        return key::LEFT;
    case SDLK_RIGHT:
        return key::RIGHT;
    default:
        // SDL's letter symbols are the lower-case ASCII codes, so SDLK_b becomes 'A' + 98 - 97,
        // which is 'B'.
        return symbol >= SDLK_a && symbol <= SDLK_z ? static_cast<std::uint32_t>('A' + symbol - SDLK_a) : 0;
    }
}

} // namespace

// The window is an argument of the other constructor, so it is open, and SDL's video running,
// before the Host base is built and desktop::capabilities() is called.
DesktopHost::DesktopHost(const ApplicationDescriptor& descriptor, const DesktopOptions& options)
    : DesktopHost(descriptor, options.simulatedDevice,
                  std::make_unique<GlWindow>(descriptor.name, options.window)) {}

DesktopHost::DesktopHost(const ApplicationDescriptor& descriptor, SimulatedDevice device,
                         std::unique_ptr<GlWindow> window)
    : Host({.descriptor = descriptor,
            .capabilities = simulate(device, desktop::capabilities()),
            .simulatedDevice = device,
            .applicationDirectory = desktop::executableDirectory(),
            .storageDirectory = desktop::storageDirectory(descriptor.name)}),
      _window(std::move(window)),
      _keyring(descriptor.id) {
    desktop::catchQuitSignals();
    // No engine is attached yet; Host keeps this surface and hands it over in attach.
    fitStage();
}

DesktopHost::~DesktopHost() {
    // Must happen here: once this body has ended, the window and its GL context go, and the engine
    // is to be disposed while they still exist.
    dispose();
}

void DesktopHost::setKeepAwake(bool keepAwake) {
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

// In the foreground, what one screen has freed is what the next one is about to need.
void DesktopHost::reclaimMemory() {
    if (!isActive())
        heap::trim();
}

std::string DesktopHost::clipboardText() const {
    // SDL allocates the text and the caller has to free it with SDL_free, which happens after the
    // copy into the result.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopHost::setClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void DesktopHost::showKeyboard(bool isShown) {
    // SDL sends SDL_TEXTINPUT between these two calls, so typed text arrives while a receiver
    // wants it.
    isShown ? SDL_StartTextInput() : SDL_StopTextInput();
}

bool DesktopHost::launchBrowser(const std::string& address) {
    return desktop::openAddress(address);
}

void DesktopHost::pollInput() {
    // A pending quit signal leaves the event queue unread, and SDL_QUIT leaves the events behind
    // it there.
    bool isClosed = desktop::takeQuitSignal();
    for (SDL_Event event; !isClosed && SDL_PollEvent(&event);) {
        isClosed = event.type == SDL_QUIT;
        handle(event);
    }
    if (isClosed) {
        // Deactivation comes before the exit so that its listeners can still save. A minimised
        // application was deactivated earlier and gets no second event.
        deliverActivation(false);
        exit(0);
    }
}

void DesktopHost::presentFrame(DisplayEngine& engine) {
    _window->setCursor(engine.cursor());
    // Without a new picture there is no swap either, as the back buffer's content is undefined
    // after the previous one.
    if (isActive() && engine.needsRender()) {
        engine.render();
        _window->swapBuffers();
    }
}

void DesktopHost::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        return withEngine([&](DisplayEngine& engine) { handleMouse(event, engine); });
    case SDL_KEYDOWN:
        return handleKey(event.key);
    case SDL_TEXTINPUT:
        return deliverText(event.text.text);
    case SDL_WINDOWEVENT:
        return handleWindow(event.window);
    case SDL_RENDER_DEVICE_RESET:
        // The engine can restore its GL objects only in a context that exists, so the new one
        // comes first.
        _window->renewContext();
        return withEngine(&DisplayEngine::contextRestored);
    default:
        return;
    }
}

void DesktopHost::handleMouse(const SDL_Event& event, DisplayEngine& engine) {
    if (event.type == SDL_MOUSEWHEEL) {
        // The wheel acts at the place that the last motion or left click has left in _pointer.
        engine.wheelInput(event.wheel.preciseY, _pointer);
    } else if (event.type == SDL_MOUSEMOTION) {
        _pointer = _window->toPixels(event.motion.x, event.motion.y);
        engine.pointerInput(_isPressed ? TouchPhase::MOVED : TouchPhase::HOVER, _pointer);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        _pointer = _window->toPixels(event.button.x, event.button.y);
        _isPressed = event.type == SDL_MOUSEBUTTONDOWN;
        engine.pointerInput(_isPressed ? TouchPhase::BEGAN : TouchPhase::ENDED, _pointer);
    }
}

void DesktopHost::handleKey(const SDL_KeyboardEvent& event) {
    const std::uint32_t code = keyCodeOf(event.keysym.sym);
    // A held Escape would run back through every screen.
    if (code == 0 || (code == key::BACK && event.repeat))
        return;
    deliverKey({.code = code,
                .shift = (event.keysym.mod & KMOD_SHIFT) != 0,
                .control = (event.keysym.mod & KMOD_CTRL) != 0});
}

void DesktopHost::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        // The button may be released while the window is away; without this, the next motion would
        // count as a drag.
        _isPressed = false;
        return deliverActivation(false);
    // Not every window system says that a window was restored, but it cannot have the focus otherwise.
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        // The fall through asks for a new picture, because presentFrame draws nothing while the
        // application is inactive and afterwards only on request.
        deliverActivation(true);
        [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
        return withEngine(&DisplayEngine::requestRender);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return followResize();
    case SDL_WINDOWEVENT_LEAVE:
        // A drag may go on outside the window, while a mere hover ends at its edge.
        return _isPressed ? void() : withEngine(&DisplayEngine::cancelPointer);
    default:
        return;
    }
}

// Until the window's edge is let go, the stage keeps its size in the middle of the window.
void DesktopHost::followResize() {
    const auto [width, height] = _window->pixelSize();
    deliverSurface(centerStage(width, height, stageWidth(), stageHeight()));
    // Each change of size starts the pause again. The timer is endless because a user may hold the
    // edge still: it then asks every 150 ms until the button is up. The global mouse state is
    // needed since a press on the window's frame does not arrive as an event of the window. A
    // stage of 800x600 in a window widened to 1000x600 sits 100 pixels from the left until
    // fitStage makes it 1000x600.
    _resizePause.start(RESIZE_PAUSE_MS, Timer::ENDLESS, [this] {
        if ((SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) == 0)
            fitStage();
    });
}

void DesktopHost::fitStage() {
    _resizePause.stop();
    const auto [width, height] = _window->pixelSize();
    deliverSurface(letterbox(width, height));
}

} // namespace platform
