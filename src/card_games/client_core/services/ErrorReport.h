#pragma once

#include "platform/runtime/Value.h"

namespace qrn::card_games::client_core {

// One uncaught error, as it is queued on disk and sent to the server. It holds no credential.
struct ErrorReport {
    // Seconds since the Unix epoch.
    double clientTime = 0;
    // The minutes to add to local time to get UTC.
    int timezoneOffset = 0;
    std::string playerId;
    int errorId = 0;
    std::string message;
    std::string stackTrace;
    std::string capabilities;
    std::string version;

    // Throws an Error for anything but a list of reports.
    static std::vector<ErrorReport> listFrom(const platform::Value& list);
    static platform::Value toList(const std::vector<ErrorReport>& reports);
};

} // namespace qrn::card_games::client_core
