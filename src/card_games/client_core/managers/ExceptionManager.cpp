#include "card_games/client_core/managers/ExceptionManager.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/managers/ConfigManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/resources/FileWriter.h"
#include "card_games/client_core/services/ExceptionsService.h"
#include "platform/codecs/Amf3.h"
#include "platform/codecs/Encoding.h"
#include "platform/host/Host.h"
#include "platform/runtime/EventLoop.h"

namespace qrn::card_games::client_core {

using platform::UncaughtError;

namespace {

// The server hangs up on a frame over 1 MiB, so one huge message could keep the queue from ever leaving.
constexpr std::size_t MAX_TEXT_SIZE = 16 * 1024;

std::string shortened(std::string_view text) {
    return platform::encoding::toValidUtf8(text.substr(0, MAX_TEXT_SIZE));
}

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
    loadQueue();
}

void ExceptionManager::log(const UncaughtError& error) {
    add(reportOf(error, error.stackTrace));
}

void ExceptionManager::logEvent(const UncaughtError& event) {
    add(reportOf(event, ""));
}

void ExceptionManager::deliver() {
    const auto running = _delivery.lock();
    if ((running && !running->isDisposed()) || _queue.empty())
        return;
    _carriedCount = _queue.size();
    _delivery = _tracker.run<ExceptionsService>(
        _queue, ExceptionsService::Options{.onSuccess = [this](auto&) { delivery_success(); }});
}

void ExceptionManager::onDispose() {
    _tracker.dispose();
    Manager::onDispose();
}

void ExceptionManager::add(ErrorReport report) {
    while (_queue.size() >= MAX_REPORTS) {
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
    if (!storage.exists(QUEUE_FILE))
        return;
    try {
        _queue = ErrorReport::listFrom(platform::amf3::decode(storage.read(QUEUE_FILE)));
    } catch (const platform::Error&) {
        platform::trace("Exception while loading exception queue.  Deleting file. Corruption?");
        storage.tryRemove(QUEUE_FILE);
    }
}

void ExceptionManager::saveQueue() {
    _tracker.run<FileWriter>(QUEUE_FILE, ErrorReport::toList(_queue));
}

void ExceptionManager::delivery_success() {
    _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(_carriedCount));
    saveQueue();
}

void ExceptionManager::device_deactivate() {
    _tracker.clearResources();
}

} // namespace qrn::card_games::client_core
