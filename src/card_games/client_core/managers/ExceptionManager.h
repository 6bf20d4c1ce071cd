#pragma once

#include "card_games/client_core/managers/Manager.h"
#include "card_games/client_core/resources/PendingWrites.h"
#include "card_games/client_core/resources/ResourceTracker.h"
#include "card_games/client_core/services/ErrorReport.h"

namespace platform {
struct UncaughtError;
}

namespace qrn::card_games::client_core {

// Keeps a report of each uncaught error in a queue that outlives the run, until the game server has it. A
// queue that cannot be written stays in memory until it can.
class ExceptionManager : public Manager<ExceptionManager> {
public:
    static constexpr std::string_view NAME = "ExceptionManager";
    static constexpr const char* QUEUE_FILE = "exceptions.amf";
    // Beyond this the oldest report is dropped.
    static constexpr std::size_t MAX_REPORTS = 11;
    // A full queue of the longest reports, with room to spare.
    static constexpr std::size_t MAX_QUEUE_FILE_SIZE = 2 << 20;
    // What one delivery may carry. The server takes frames of up to 1 MiB; this leaves room for the rest of
    // the request.
    static constexpr std::size_t MAX_DELIVERY_SIZE = 512 * 1024;

    explicit ExceptionManager(SingletonBlocker);

    // These queue a report and try to deliver it: of a thrown error, and of an error event, which has no
    // stack trace.
    void log(const platform::UncaughtError& error);
    void logEvent(const platform::UncaughtError& event);

    // Sends the queue, unless it is empty or a delivery is running: as many of the oldest reports as one
    // delivery carries, and the rest as soon as those have arrived.
    void deliver();

protected:
    void onDispose() override;

private:
    void add(ErrorReport report);
    void loadQueue();
    void saveQueue();
    void delivery_success();
    void device_deactivate();

    // Oldest first.
    std::vector<ErrorReport> _queue;
    // How many reports at the head of the queue the running delivery carries.
    std::size_t _carriedCount = 0;
    // Whether the running delivery had to leave reports of the queue for another.
    bool _leavesSomeBehind = false;
    std::weak_ptr<Resource> _delivery;
    ResourceTracker _tracker;
    PendingWrites _pendingWrites;
};

} // namespace qrn::card_games::client_core
