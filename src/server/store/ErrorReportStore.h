#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace server {

class Database;

struct ErrorReport {
    double clientTime = 0;
    int timezoneOffset = 0;
    std::string playerId;
    int errorId = 0;
    std::string message;
    std::string stackTrace;
    std::string capabilities;
    std::string version;
};

// The clients' error reports in the database, for whoever runs the server to read. Anybody may send them,
// so their texts are cut short and only the newest are kept: about 50 MB at the very most.
class ErrorReportStore {
public:
    static constexpr int MAX_KEPT = 4000;
    static constexpr std::size_t MAX_TEXT_SIZE = 1024;
    static constexpr std::size_t MAX_STACK_TRACE_SIZE = 8192;

    explicit ErrorReportStore(Database& database) : _database(database) {}

    void add(const std::vector<ErrorReport>& reports, double now);

private:
    void insert(const ErrorReport& report, double now);

    Database& _database;
};

} // namespace server
