#pragma once

#include "platform/display/Shell.h"
#include "platform/host/ApplicationDescriptor.h"
#include "platform/host/Capabilities.h"
#include "platform/host/KeyboardEvent.h"
#include "platform/runtime/EventDispatcher.h"

#include <memory>
#include <string>

namespace platform {

class DisplayEngine;
class Keyring;
class Picture;

// The system under the application: it owns the screen, the input devices and the sound card, drives the
// display engine, and says when the application goes to the background. There is one at a time, made
// before the application and gone after it. It also dispatches KeyboardEvent::KEY_DOWN.
class Host : public EventDispatcher, public Shell {
public:
    static constexpr EventType<Event> ACTIVATE{"activate"};
    static constexpr EventType<Event> DEACTIVATE{"deactivate"};

    struct Environment {
        ApplicationDescriptor descriptor;
        Capabilities capabilities;
        SimulatedDevice simulatedDevice = SimulatedDevice::NONE;
        std::string applicationDirectory;
        std::string storageDirectory;
    };

    ~Host() override;

    // Throws when there is none.
    static Host& current();

    const ApplicationDescriptor& descriptor() const { return _environment.descriptor; }
    const Capabilities& capabilities() const { return _environment.capabilities; }
    SimulatedDevice simulatedDevice() const { return _environment.simulatedDevice; }
    // Read-only; it holds "assets".
    const std::string& applicationDirectory() const { return _environment.applicationDirectory; }
    // For what the application writes. It may not exist yet.
    const std::string& storageDirectory() const { return _environment.storageDirectory; }

    // Where the protected store keeps its key; null when the system has no such place.
    virtual Keyring* keyring() { return nullptr; }

    // The part of the screen that the application draws on, in device pixels.
    int stageWidth() const { return _stageWidth; }
    int stageHeight() const { return _stageHeight; }
    bool isActive() const { return _isActive; }

    // From now on the engine gets the frames, the touches and the changes of the stage's size.
    void attach(std::shared_ptr<DisplayEngine> engine);
    double frameRate() const { return _frameRate; }
    void setFrameRate(double framesPerSecond);

    virtual void setKeepAwake(bool keepAwake) = 0;
    virtual void setIcon(const Picture& icon) = 0;
    // A good moment to hand unused memory back to the system.
    virtual void reclaimMemory() = 0;
    // Ends the application once the running handler has returned.
    virtual void exit(int code) = 0;

    void beginTextInput(std::weak_ptr<TextReceiver> receiver) override;
    void endTextInput() override;
    bool openLink(const std::string& address) override;

protected:
    Host(Environment environment, int stageWidth, int stageHeight);

    void onDispose() override;

    // What the system reports; each runs its handlers under the loop's guard.
    void deliverActivation(bool isActive);
    void deliverResize(int stageWidth, int stageHeight);
    void deliverKey(const Keystroke& keystroke);
    void deliverText(const std::string& text);

    const std::shared_ptr<DisplayEngine>& engine() const { return _engine; }

    // Called after the engine has been advanced by a frame.
    virtual void presentFrame() = 0;
    virtual void moveToBackground() = 0;
    virtual void showKeyboard(bool isShown) = 0;
    virtual bool launchBrowser(const std::string& address) = 0;

private:
    void scheduleFrame();
    void runFrame();

    Environment _environment;
    int _stageWidth;
    int _stageHeight;
    bool _isActive = true;
    double _frameRate = 60;
    double _lastFrameTime = 0;
    double _nextFrameTime = 0;
    std::shared_ptr<DisplayEngine> _engine;
    std::weak_ptr<TextReceiver> _textReceiver;
    Subscription _nextFrame;
};

} // namespace platform
