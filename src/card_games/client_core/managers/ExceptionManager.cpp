/*
 * Turns uncaught errors into reports, holds them in a capped queue that is saved to a file after
 * each change, and sends them to the game server from the oldest on. A new report is queued, saved
 * and then offered to deliver, which passes a copy of the queue's head to an ExceptionsService.
 * The carried reports stay queued until delivery_success erases them, so a delivery that fails or
 * is cut short loses nothing. _carriedCount ties the two steps together and has to follow whatever
 * is dropped from the head in between.
 */
#include "card_games/client_core/managers/ExceptionManager.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/managers/ConfigManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/services/ExceptionsService.h"
#include "platform/codecs/Amf3.h"
#include "platform/codecs/Encoding.h"
#include "platform/codecs/MessagePack.h"
#include "platform/host/Host.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Trace.h"

namespace qrn::card_games::client_core {

using platform::UncaughtError;

namespace {

// The server hangs up on a frame over 1 MiB, so one huge message could keep the queue from ever leaving.
constexpr std::size_t MAX_TEXT_SIZE = 16 * 1024;

// The cut counts bytes and may split a character, so the conversion to valid UTF-8 comes after it.
std::string shortened(std::string_view text) {
    return platform::encoding::toValidUtf8(text.substr(0, MAX_TEXT_SIZE));
}

// Encodes the report as a list of one. The sum over several reports therefore counts a list header
// for each and errs on the high side.
std::size_t sizeOnTheWire(const ErrorReport& report) {
    return platform::message_pack::encode(ErrorReport::toList({report})).size();
}

// SettingsManager must be initialized by now, or fetching the name throws. An error that comes
// before the configuration is reported with the version "Unknown".
ErrorReport reportOf(const UncaughtError& error, std::string_view stackTrace) {
    const platform::Clock& clock = platform::EventLoop::current().clock();
    return {.clientTime = clock.epochSeconds(),
            .timezoneOffset = clock.timezoneOffset(),
            .playerId = SettingsManager::fetch(setting::NAME),
            .errorId = error.id,
            .message = shortened(error.message),
            .stackTrace = shortened(stackTrace),
            .capabilities = Bootstrap::instance().host().capabilities().summary(),
            .version =
                ConfigManager::isInitialized() ? ConfigManager::instance().config().version : "Unknown"};
}

} // namespace

ExceptionManager::ExceptionManager(SingletonBlocker) {
    _subscriptions += DeviceManager::instance().addEventListener(ProcEvent::DEACTIVATE, this,
                                                                 &ExceptionManager::device_deactivate);
    // Loading sends nothing. Reports from an earlier run wait for a call of deliver or for the
    // next logged error.
    loadQueue();
}

void ExceptionManager::log(const UncaughtError& error) {
    add(reportOf(error, error.stackTrace));
}

void ExceptionManager::logEvent(const UncaughtError& event) {
    add(reportOf(event, ""));
}

void ExceptionManager::deliver() {
    // The weak pointer does not keep the service alive, so an expired delivery counts as finished,
    // just like a disposed one.
    const auto running = _delivery.lock();
    if (running && !running->isDisposed())
        return;
    std::size_t size = 0;
    std::size_t count = 0;
    // Takes reports from the head while their sum fits. With sizes of 300, 200 and 100 KiB the
    // first two make 500 KiB, the third would make 600 and exceed the 512, so two are carried and
    // one is left behind.
    while (count < _queue.size()) {
        const std::size_t reportSize = sizeOnTheWire(_queue[count]);
        // An oversized report further back just ends the loop below. It is dropped here once it
        // has become the oldest, as it would otherwise block the queue for good.
        if (count == 0 && reportSize > MAX_DELIVERY_SIZE) {
            platform::trace("[exceptions] Dropping the oldest report, whose {} bytes no delivery can carry.",
                            reportSize);
            _queue.erase(_queue.begin());
            saveQueue();
            continue;
        }
        if (size + reportSize > MAX_DELIVERY_SIZE)
            break;
        size += reportSize;
        ++count;
    }
    if (count == 0)
        return;
    _carriedCount = count;
    _leavesSomeBehind = count < _queue.size();
    _delivery = _tracker.run<ExceptionsService>(
        std::vector(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(count)),
        ExceptionsService::Options{.onSuccess = [this](auto&) { delivery_success(); }});
}

void ExceptionManager::onDispose() {
    _tracker.dispose();
    _pendingWrites.finish();
    Manager::onDispose();
}

void ExceptionManager::add(ErrorReport report) {
    while (_queue.size() >= MAX_REPORTS) {
        // The dropped report may be one that the running delivery carries. If 3 of 11 are under
        // way, the count falls to 2, and delivery_success then erases those 2 and not a report
        // that was not sent.
        _queue.erase(_queue.begin());
        if (_carriedCount > 0)
            --_carriedCount;
    }
    _queue.push_back(std::move(report));
    saveQueue();
    deliver();
}

void ExceptionManager::loadQueue() {
    const platform::Directory storage = Bootstrap::storageDirectory();
    // The queue is assigned after the whole file has been decoded, so a failure leaves it empty.
    try {
        if (const auto bytes = storage.readStored(QUEUE_FILE, MAX_QUEUE_FILE_SIZE))
            _queue = ErrorReport::listFrom(platform::amf3::decode(*bytes));
    } catch (const platform::Error&) {
        platform::trace("Exception while loading exception queue.  Deleting file. Corruption?");
        storage.tryRemove(QUEUE_FILE);
    }
    if (_queue.size() > MAX_REPORTS) {
        platform::trace("[exceptions] Dropping the {} oldest of {} queued reports.",
                        _queue.size() - MAX_REPORTS, _queue.size());
        _queue.erase(_queue.begin(), _queue.end() - MAX_REPORTS);
        saveQueue();
    }
}

void ExceptionManager::saveQueue() {
    _pendingWrites.write(QUEUE_FILE, ErrorReport::toList(_queue));
}

void ExceptionManager::delivery_success() {
    _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(_carriedCount));
    saveQueue();
    if (std::exchange(_leavesSomeBehind, false)) {
        // The delivery that has just succeeded ends after this.
        _delivery.reset();
        deliver();
    }
}

// Reports whose delivery is cut short here are still in the queue for a later one.
void ExceptionManager::device_deactivate() {
    _tracker.clearResources();
}

} // namespace qrn::card_games::client_core
