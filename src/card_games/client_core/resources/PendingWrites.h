#pragma once

#include "card_games/client_core/resources/ResourceTracker.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/Value.h"

#include <map>
#include <optional>

namespace qrn::card_games::client_core {

// Writes files of the application storage directory with a FileWriter for an owner that must not lose what
// they hold, such as when the disk is full or the directory cannot be written. A file that cannot be written
// waits in memory, where `find` has it, and is tried again every RETRY_INTERVAL until it is written, replaced
// by a newer content, or forgotten. Only the writer's first failure is traced, and the write at last.
class PendingWrites {
public:
    static constexpr double RETRY_INTERVAL = 500;

    PendingWrites() = default;
    PendingWrites(const PendingWrites&) = delete;
    PendingWrites& operator=(const PendingWrites&) = delete;

    // Text is written as its bytes and anything else as one AMF 3 object, as FileWriter does.
    void write(const std::string& name, platform::Value data);

    // The content that waits to be written under the name; null when none does.
    const platform::Value* find(std::string_view name) const;

    // For a file that is deleted or renamed, whose waiting content must not come back.
    void forget(std::string_view name);

    // The owner's last chance: tries every waiting file once more, and traces each that is lost.
    void finish();

private:
    // The reason when it fails.
    static std::optional<std::string> tryToWrite(const std::string& name, const platform::Value& data);
    void retry();

    ResourceTracker _tracker;
    std::map<std::string, platform::Value, std::less<>> _waiting;
    platform::Timer _retryTimer;
};

} // namespace qrn::card_games::client_core
