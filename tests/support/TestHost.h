#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/display/Touch.h"
#include "platform/graphics/Picture.h"
#include "platform/host/Host.h"
#include "support/TestLoop.h"

#include <vector>

namespace support {

class OffscreenSurface;

struct TestHostOptions {
    // Of the window; the stage is letterboxed in it as on the desktop.
    int width = 1024;
    int height = 768;
    platform::SimulatedDevice device = platform::SimulatedDevice::NONE;
    // A small, dense screen. Only a simulated device can be a phone.
    bool isPhone = false;
    std::string storageDirectory = {};
    // By default, the directory of the built programs and their assets.
    std::string applicationDirectory = {};
    platform::ApplicationDescriptor descriptor = {"test.tarnvale", "Tarnvale", "1.0.0"};
};

// A silent sound card that remembers what it was asked to play.
class RecordingAudioDevice final : public platform::AudioDevice {
public:
    struct Playback {
        std::string name;
        double volume;
    };

    std::vector<Playback> played;

    std::vector<std::string> playedNames() const;

private:
    void startSlot(int slot, const platform::Sound& sound, double startTime, int loops,
                   double volume) override;
};

// Stands in for the desktop, with a real GL context and no display. Frames run on the test's clock but are
// drawn only on request. Positions are the stage's. An input is delivered at once and lets no time pass,
// unless it says so.
class TestHost final : public platform::Host {
public:
    explicit TestHost(TestLoop& loop, const TestHostOptions& options = {});
    ~TestHost() override;

    void hover(platform::Point position);
    void press(platform::Point position);
    void moveTo(platform::Point position);
    void release(platform::Point position);
    void tap(platform::Point position);
    // Taps the middle of the object, and so hits whatever covers it there.
    void tap(const platform::DisplayObject& object);
    // Takes `ms` on the clock and lets go in full motion.
    void drag(platform::Point from, platform::Point to, double ms = 300);
    void turnWheel(double notches, platform::Point position);

    void type(const std::string& text) { deliverText(text); }
    void pressKey(const platform::Keystroke& keystroke) { deliverKey(keystroke); }
    // Unless the application uses it, the back key deactivates.
    void pressBack() { deliverKey({platform::key::BACK}); }

    void resize(int width, int height);
    void activate() { deliverActivation(true); }
    void deactivate() { deliverActivation(false); }

    platform::Picture screenshot();
    // With TARNVALE_SCREENSHOTS naming a directory, saves the stage there as NAME.png.
    void saveScreenshot(const std::string& name);
    // For measurements: draws every frame in which something changed, as the desktop does.
    void setDrawsFrames(bool drawsFrames) { _drawsFrames = drawsFrames; }

    std::optional<int> exitCode() const { return _loop.loop().exitCode(); }
    const std::vector<std::string>& openedLinks() const { return _openedLinks; }
    RecordingAudioDevice& audio() { return _audio; }
    bool keepsAwake() const { return _keepsAwake; }
    const platform::Picture& icon() const { return _icon; }
    int memoryHints() const { return _memoryHints; }

    void setKeepAwake(bool keepAwake) override { _keepsAwake = keepAwake; }
    void setIcon(const platform::Picture& icon) override { _icon = icon; }
    void reclaimMemory() override { ++_memoryHints; }
    std::string clipboardText() const override { return _clipboard; }
    void setClipboardText(const std::string& text) override { _clipboard = text; }

private:
    void presentFrame(platform::DisplayEngine& engine) override;
    void moveToBackground() override { deactivate(); }
    bool launchBrowser(const std::string& address) override;
    void touch(platform::TouchPhase phase, platform::Point position);

    TestLoop& _loop;
    std::unique_ptr<OffscreenSurface> _surface;
    platform::Point _stageCorner;
    RecordingAudioDevice _audio;
    std::vector<std::string> _openedLinks;
    std::string _clipboard;
    platform::Picture _icon;
    int _memoryHints = 0;
    bool _keepsAwake = false;
    bool _drawsFrames = false;
};

} // namespace support
