/*
 * Stores a batch of reports and trims the table in one transaction, so a batch is kept whole or
 * not at all.
 */
#include "server/store/ErrorReportStore.h"

#include "server/store/Query.h"

namespace server {

namespace {

// Counts bytes, not characters; a shorter text comes back whole.
std::string cut(const std::string& text, std::size_t size = ErrorReportStore::MAX_TEXT_SIZE) {
    return text.substr(0, size);
}

} // namespace

void ErrorReportStore::add(const std::vector<ErrorReport>& reports, double now) {
    WriteTransaction transaction(_database);
    for (const ErrorReport& report : reports)
        insert(report, now);
    // With a newest id of 4100, ids up to 100 go and 4000 stay. This runs after the inserts so
    // that the new reports count too.
    Query(_database, "DELETE FROM error_reports WHERE id <= (SELECT max(id) FROM error_reports) - ?",
          MAX_KEPT)
        .exec();
    transaction.commit();
}

void ErrorReportStore::insert(const ErrorReport& report, double now) {
    Query(
        _database,
        "INSERT INTO error_reports (received_at, client_time, timezone_offset, player_id, error_id, message, "
        "stack_trace, capabilities, version) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        now, report.clientTime, report.timezoneOffset, cut(report.playerId), report.errorId,
        cut(report.message), cut(report.stackTrace, MAX_STACK_TRACE_SIZE), cut(report.capabilities),
        cut(report.version))
        .exec();
}

} // namespace server
