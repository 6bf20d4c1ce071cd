/*
 * Implements the platform's host for tests: it provides an offscreen surface, passes simulated
 * input to the display engine, and records sounds and opened links. The pointer gestures all end
 * in one method, which shifts stage positions by the corner of the letterboxed stage. That corner
 * is set by a resize, so the constructor performs one before any input can arrive. Of the
 * gestures, only a drag moves the clock.
 */
#include "support/TestHost.h"

#include "platform/audio/Sound.h"
#include "platform/graphics/Png.h"
#include "platform/host/Letterbox.h"
#include "platform/runtime/Error.h"
#include "support/OffscreenSurface.h"

#include <cstdlib>

namespace support {

using namespace platform;

namespace {

constexpr double TABLET_DPI = 96;
constexpr double PHONE_DPI = 460;
constexpr int DRAG_STEPS = 8;

Host::Environment environmentOf(const TestHostOptions& options) {
    // Fixed values, so that the capabilities do not depend on the machine that runs the tests.
    const Capabilities desktop{.os = "Linux 6.1",
                               .version = "LNX 2,0,0",
                               .manufacturer = "Test bench",
                               .cpuArchitecture = "x86_64",
                               .screenDpi = options.isPhone ? PHONE_DPI : TABLET_DPI,
                               .screenResolutionX = options.width,
                               .screenResolutionY = options.height};
    return {.descriptor = options.descriptor,
            .capabilities = simulate(options.device, desktop),
            .simulatedDevice = options.device,
            .applicationDirectory =
                options.applicationDirectory.empty() ? TARNVALE_PROGRAM_DIR : options.applicationDirectory,
            .storageDirectory = options.storageDirectory};
}

} // namespace

std::vector<std::string> RecordingAudioDevice::playedNames() const {
    std::vector<std::string> names;
    for (const Playback& playback : played)
        names.push_back(playback.name);
    return names;
}

void RecordingAudioDevice::startSlot(int, const Sound& sound, double, int, double volume) {
    // Slot, start time and loop count are not kept, so a test can check only which sounds were
    // started, in what order and how loudly.
    played.push_back({sound.name(), volume});
}

TestHost::TestHost(TestLoop& loop, const TestHostOptions& options)
    : Host(environmentOf(options)), _loop(loop) {
    resize(options.width, options.height);
}

TestHost::~TestHost() {
    // Done here because the surface and this class's overrides still exist; from the base
    // destructor, virtual calls would no longer reach them.
    dispose();
}

void TestHost::resize(int width, int height) {
    // The old surface goes first. Assignment alone would build the new one while the old one still
    // existed.
    _surface.reset();
    _surface = std::make_unique<OffscreenSurface>(width, height);
    const Surface surface = letterbox(width, height);
    // Stored before the surface is delivered, so that any input sent in response already uses the
    // new corner.
    _stageCorner = surface.stageArea.topLeft();
    deliverSurface(surface);
}

void TestHost::touch(TouchPhase phase, Point position) {
    // Turns a stage position into a window position. With the corner at (0, 96), a touch at (10,
    // 20) is delivered at (10, 116).
    withEngine([&](DisplayEngine& engine) { engine.pointerInput(phase, _stageCorner + position); });
}

void TestHost::hover(Point position) {
    touch(TouchPhase::HOVER, position);
}

void TestHost::press(Point position) {
    touch(TouchPhase::BEGAN, position);
}

void TestHost::moveTo(Point position) {
    touch(TouchPhase::MOVED, position);
}

void TestHost::release(Point position) {
    touch(TouchPhase::ENDED, position);
}

void TestHost::tap(Point position) {
    press(position);
    release(position);
}

void TestHost::tap(const DisplayObject& object) {
    tap(object.globalBounds().center());
}

void TestHost::drag(Point from, Point to, double ms) {
    press(from);
    // With the default 300 ms, each of the eight steps lets 37.5 ms pass and then moves an eighth
    // of the way, so the last one lands on `to`. The factor 1.0 keeps the division from being done
    // in integers, which would give 0 for every step but the last.
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        _loop.advance(ms / DRAG_STEPS);
        moveTo(from + (to - from) * (1.0 * step / DRAG_STEPS));
    }
    release(to);
}

void TestHost::turnWheel(double notches, Point position) {
    withEngine([&](DisplayEngine& engine) { engine.wheelInput(notches, _stageCorner + position); });
}

Picture TestHost::screenshot() {
    if (!engine())
        throw Error("No display engine is attached.");
    return engine()->capture();
}

void TestHost::saveScreenshot(const std::string& name) {
    // Without the variable nothing is captured, so the call then works even with no engine
    // attached.
    if (const char* const directory = std::getenv("TARNVALE_SCREENSHOTS"))
        png::save(screenshot(), std::string(directory) + "/" + name + ".png");
}

void TestHost::presentFrame(DisplayEngine& engine) {
    // Drawing is off by default, so a test can run through many frames without paying for it.
    if (_drawsFrames && engine.needsRender()) {
        engine.render();
        engine.finish();
    }
}

bool TestHost::launchBrowser(const std::string& address) {
    // Reports success but opens nothing; the address is kept for the test to look at.
    _openedLinks.push_back(address);
    return true;
}

} // namespace support
