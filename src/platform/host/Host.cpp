/*
 * Runs the application's frames from the event loop and passes what the system reports on to the
 * display engine, the text receiver and the event listeners. The constructor plans the first
 * frame, and each frame plans its successor until the host is disposed, so an EventLoop must exist
 * before a host is made. Subclasses feed in windows, keys and text through the deliver methods and
 * supply the drawing in presentFrame. Surface size and activity are kept here, so an engine
 * attached later starts with the current stage.
 */
#include "platform/host/Host.h"

#include "platform/display/DisplayEngine.h"
#include "platform/kits/Overlay.h"
#include "platform/kits/simulated/SimulatedKits.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/EventLoop.h"
#include "platform/storage/Directory.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace platform {
namespace {

// After a stall, animations go on from where they were instead of jumping to their ends.
constexpr double MAX_FRAME_MS = 250;
// However slow the frames are, timers and sockets get this long between two of them.
constexpr double MIN_FRAME_GAP_MS = 4;

Host* currentHost = nullptr;

// The lower-case copy serves the comparison alone, so a scheme in capitals passes too, while
// "file:" is refused. The cast to unsigned char is needed because std::tolower is undefined for
// negative values.
bool isOpenable(std::string address) {
    for (char& c : address)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool hasControlCharacter =
        std::ranges::any_of(address, [](unsigned char c) { return std::iscntrl(c); });
    return !hasControlCharacter && (address.starts_with("http://") || address.starts_with("https://") ||
                                    address.starts_with("mailto:"));
}

// The last argument is true for IOS alone; ANDROID and AMAZON share the other kind.
Kits kitsOf(const Host::Environment& environment) {
    if (environment.simulatedDevice == SimulatedDevice::NONE)
        return {};
    return simulatedKits(Directory(environment.storageDirectory + "/simulated"), environment.descriptor.id,
                         environment.simulatedDevice == SimulatedDevice::IOS);
}

} // namespace

Host::Host(Environment environment) : _environment(std::move(environment)) {
    currentHost = this;
    _lastFrameTime = _nextFrameTime = EventLoop::current().clock().now();
    scheduleFrame();
}

Host::~Host() {
    // A host made later may have taken the place already; its entry must survive this one's end.
    if (currentHost == this)
        currentHost = nullptr;
}

Host& Host::current() {
    if (!currentHost)
        throw Error("There is no host.");
    return *currentHost;
}

void Host::onDispose() {
    _nextFrame = {};
    _kits.reset();
    // Emptying the member first makes engine() return null to whatever runs during the disposal,
    // while the local pointer keeps the engine alive until it is done.
    if (const auto engine = std::exchange(_engine, nullptr))
        engine->dispose();
    EventDispatcher::onDispose();
}

Kits& Host::kits() {
    if (!_kits)
        _kits = std::make_unique<Kits>(kitsOf(_environment));
    return *_kits;
}

void Host::attach(std::shared_ptr<DisplayEngine> engine) {
    _engine = std::move(engine);
    if (_engine)
        _engine->setSurface({_surfaceWidth, _surfaceHeight, _stageArea});
}

DisplayEngine* Host::engine() const {
    return _engine && !_engine->isDisposed() ? _engine.get() : nullptr;
}

void Host::withEngine(const std::function<void(DisplayEngine&)>& action) {
    if (DisplayEngine* const attached = engine())
        EventLoop::current().guard([&] { action(*attached); });
}

void Host::setFrameRate(double framesPerSecond) {
    // The lower limit keeps the division in scheduleFrame away from zero. A new rate counts from
    // the next frame that is scheduled.
    _frameRate = std::max(1.0, framesPerSecond);
}

void Host::scheduleFrame() {
    EventLoop& loop = EventLoop::current();
    const double now = loop.clock().now();
    // Counting from the planned time keeps the rhythm. At 60 frames a second, a frame planned for
    // 100 that ends at 110 is followed by one at 116.7; if it ends at 120, the next comes at 124
    // and the rhythm starts afresh from there.
    _nextFrameTime = std::max(_nextFrameTime + 1000 / _frameRate, now + MIN_FRAME_GAP_MS);
    _nextFrame = loop.schedule(_nextFrameTime - now, [this] { runFrame(); });
}

// Each step has its own guard: the alert about an error in an animation must still reach the screen.
void Host::runFrame() {
    EventLoop& loop = EventLoop::current();
    const double now = loop.clock().now();
    // In milliseconds; the engine takes seconds. After a stall of 3000 ms it advances by 0.25.
    const double elapsed = std::min(now - std::exchange(_lastFrameTime, now), MAX_FRAME_MS);
    loop.guard([this] { pollInput(); });
    withEngine([=](DisplayEngine& engine) { engine.advanceTime(elapsed / 1000); });
    withEngine([this](DisplayEngine& engine) { presentFrame(engine); });
    // A handler in this frame may have disposed the host, and a new frame would then bring it back
    // to work.
    if (!isDisposed())
        scheduleFrame();
}

void Host::exit(int code) {
    EventLoop::current().exit(code);
}

void Host::deliverActivation(bool isActive) {
    // A system may report the same state several times; listeners hear of changes alone.
    if (std::exchange(_isActive, isActive) == isActive)
        return;
    if (!isActive)
        withEngine([](DisplayEngine& engine) { engine.cancelPointer(); });
    EventLoop::current().guard([=, this] { dispatchEvent(Event(isActive ? ACTIVATE : DEACTIVATE)); });
}

void Host::deliverSurface(const Surface& surface) {
    _surfaceWidth = surface.width;
    _surfaceHeight = surface.height;
    _stageArea = surface.stageArea;
    withEngine([&](DisplayEngine& engine) { engine.setSurface(surface); });
}

// A key goes to the text receiver first, then, if it is the back key, to the topmost overlay, and
// then to the listeners. The first taker ends the chain. All of it shares one guard, so an error
// in a listener also skips the move to the background.
void Host::deliverKey(const Keystroke& keystroke) {
    EventLoop::current().guard([&] {
        if (const auto receiver = _textReceiver.lock(); receiver && receiver->keyPressed(keystroke))
            return;
        if (keystroke.code == key::BACK && engine() && Overlay::closeTopmost(*engine()->stage()))
            return;
        KeyboardEvent event(keystroke.code);
        dispatchEvent(event);
        if (keystroke.code == key::BACK && !event.isDefaultPrevented())
            moveToBackground();
    });
}

void Host::deliverText(const std::string& text) {
    if (const auto receiver = _textReceiver.lock())
        EventLoop::current().guard([&] { receiver->textTyped(text); });
}

void Host::beginTextInput(std::weak_ptr<TextReceiver> receiver) {
    // The previous receiver must hear that its input has ended before the new one replaces it.
    endTextInput();
    _textReceiver = std::move(receiver);
    showKeyboard(true);
}

void Host::endTextInput() {
    showKeyboard(false);
    // The member is cleared before the call, so a receiver that calls endTextInput again from its
    // handler is not told twice.
    if (const auto receiver = std::exchange(_textReceiver, {}).lock())
        receiver->textInputEnded();
}

bool Host::openLink(const std::string& address) {
    return isOpenable(address) && launchBrowser(address);
}

} // namespace platform
