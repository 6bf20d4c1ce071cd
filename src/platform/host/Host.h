#pragma once

#include "platform/display/Shell.h"
#include "platform/graphics/Rectangle.h"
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
struct Kits;
struct Surface;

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

    // None on a desktop; a simulated device has simulated ones.
    Kits& kits();

    // The part of the screen that the application draws on, in device pixels.
    int stageWidth() const { return static_cast<int>(_stageArea.width); }
    int stageHeight() const { return static_cast<int>(_stageArea.height); }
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
    void exit(int code);

    void beginTextInput(std::weak_ptr<TextReceiver> receiver) override;
    void endTextInput() override;
    bool openLink(const std::string& address) override;

protected:
    explicit Host(Environment environment);

    // Disposes the engine; a subclass does that before it gives up the GL context.
    void onDispose() override;

    // What the system reports; each runs its handlers under the loop's guard.
    void deliverActivation(bool isActive);
    void deliverSurface(const Surface& surface);
    void deliverKey(const Keystroke& keystroke);
    void deliverText(const std::string& text);

    // Null until one is attached, and once it is disposed.
    DisplayEngine* engine() const;
    // Runs the action under the loop's guard if there is an engine.
    void withEngine(const std::function<void(DisplayEngine&)>& action);

    // A frame begins with the input and, once the engine has been advanced, ends with the picture.
    virtual void pollInput() {}
    virtual void presentFrame(DisplayEngine& engine) = 0;
    virtual void moveToBackground() = 0;
    virtual void showKeyboard(bool /*isShown*/) {}
    virtual bool launchBrowser(const std::string& address) = 0;

private:
    void scheduleFrame();
    void runFrame();

    Environment _environment;
    std::unique_ptr<Kits> _kits;
    int _surfaceWidth = 0;
    int _surfaceHeight = 0;
    Rectangle _stageArea;
    bool _isActive = true;
    double _frameRate = 60;
    double _lastFrameTime = 0;
    double _nextFrameTime = 0;
    std::shared_ptr<DisplayEngine> _engine;
    std::weak_ptr<TextReceiver> _textReceiver;
    Subscription _nextFrame;
};

} // namespace platform
