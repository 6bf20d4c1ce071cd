/*
 * Tries a write at once and, if it fails, keeps the content in memory under the file's name, where
 * a timer retries it. Each name has one waiting content, the newest. The timer runs only while
 * something waits, and finish makes one last attempt for the rest.
 */
#include "card_games/client_core/resources/PendingWrites.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/resources/FileWriter.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"
#include "platform/storage/Directory.h"

namespace qrn::card_games::client_core {

using platform::Value;

void PendingWrites::write(const std::string& name, Value data) {
    // The next retry takes the newer content, and the failure is not traced again.
    if (const auto waiting = _waiting.find(name); waiting != _waiting.end()) {
        waiting->second = std::move(data);
        return;
    }
    // FileWriter reports before run returns, so after a failed write find already sees the
    // content.
    const auto keep = [this, name, data](auto&) {
        _waiting.insert_or_assign(name, data);
        // One timer serves all names, so only the first failure starts it.
        if (!_retryTimer.running())
            _retryTimer.start(RETRY_INTERVAL, platform::Timer::ENDLESS, [this] { retry(); });
    };
    if (!data.isNull())
        _tracker.run<FileWriter>(name, data, FileWriter::Options{.onFailure = keep});
}

// The pointer leads into the waiting entry, so use it before the next write, forget or retry.
const Value* PendingWrites::find(std::string_view name) const {
    const auto waiting = _waiting.find(name);
    return waiting == _waiting.end() ? nullptr : &waiting->second;
}

void PendingWrites::forget(std::string_view name) {
    if (const auto waiting = _waiting.find(name); waiting != _waiting.end())
        _waiting.erase(waiting);
    if (_waiting.empty())
        _retryTimer.stop();
}

void PendingWrites::finish() {
    _retryTimer.stop();
    // Nothing waits after this, whether or not the last attempt succeeded.
    for (const auto& [name, data] : std::exchange(_waiting, {}))
        if (const auto failure = tryToWrite(name, data))
            platform::trace("[storage] The last change of {} is lost: {}", name, *failure);
}

// Gives the error's text, so an empty result means that the file is written.
std::optional<std::string> PendingWrites::tryToWrite(const std::string& name, const Value& data) {
    try {
        Bootstrap::storageDirectory().write(name, FileWriter::bytesOf(data));
        return std::nullopt;
    } catch (const platform::Error& error) {
        return error.what();
    }
}

void PendingWrites::retry() {
    for (auto waiting = _waiting.begin(); waiting != _waiting.end();) {
        if (!tryToWrite(waiting->first, waiting->second)) {
            platform::trace("[storage] {} is written after all.", waiting->first);
            // Erasing gives the next entry, so the loop steps forward itself only past those that
            // still wait.
            waiting = _waiting.erase(waiting);
        } else {
            ++waiting;
        }
    }
    if (_waiting.empty())
        _retryTimer.stop();
}

} // namespace qrn::card_games::client_core
