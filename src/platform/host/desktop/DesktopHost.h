#pragma once

#include "platform/host/Host.h"
#include "platform/host/desktop/GlWindow.h"
#include "platform/host/desktop/MixerAudioDevice.h"
#include "platform/runtime/Timer.h"
#include "platform/storage/DesktopKeyring.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace platform {

// The host on a Linux desktop. The mouse is a touch and Escape is the back key; the application is in the
// background while its window is minimised. Closing the window, SIGINT, SIGTERM and SIGHUP deactivate it, so
// that it saves, and then end the loop with 0.
class DesktopHost final : public Host {
public:
    // Opens the window. Throws an Error of one line when there is no display or no GL.
    DesktopHost(const ApplicationDescriptor& descriptor, const DesktopOptions& options);
    ~DesktopHost() override;

    Keyring* keyring() override { return &_keyring; }
    void setKeepAwake(bool keepAwake) override;
    void setIcon(const Picture& icon) override { _window->setIcon(icon); }
    void reclaimMemory() override;
    std::string clipboardText() const override;
    void setClipboardText(const std::string& text) override;

private:
    DesktopHost(const ApplicationDescriptor& descriptor, SimulatedDevice device,
                std::unique_ptr<GlWindow> window);

    void pollInput() override;
    void presentFrame(DisplayEngine& engine) override;
    void moveToBackground() override { _window->minimize(); }
    void showKeyboard(bool isShown) override;
    bool launchBrowser(const std::string& address) override;

    void handle(const SDL_Event& event);
    void handleMouse(const SDL_Event& event, DisplayEngine& engine);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleWindow(const SDL_WindowEvent& event);
    void followResize();
    void fitStage();

    std::unique_ptr<GlWindow> _window;
    MixerAudioDevice _audio;
    DesktopKeyring _keyring;
    Timer _resizePause;
    Point _pointer;
    bool _isPressed = false;
};

} // namespace platform
