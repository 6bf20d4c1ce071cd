/*
 * Turns error reports into a list of maps and back. The two functions mirror each other: a field
 * that is added to one needs the same key in the other, or it is lost on the way.
 */
#include "card_games/client_core/services/ErrorReport.h"

namespace qrn::card_games::client_core {

using platform::Value;

std::vector<ErrorReport> ErrorReport::listFrom(const Value& list) {
    std::vector<ErrorReport> reports;
    for (const Value& element : list.asList()) {
        // The structure is read strictly and the fields leniently. One element that is no map
        // fails the whole list, while a field that is not of its type takes a default: an entry
        // with only an errorId of 7 keeps the 7 and gets time 0 and empty texts.
        const Value::Map& fields = element.asMap();
        reports.push_back({.clientTime = fields["clientTime"].numberOr(0),
                           .timezoneOffset = fields["timezoneOffset"].intOr(0),
                           .playerId = fields["playerId"].textOr(""),
                           .errorId = fields["errorId"].intOr(0),
                           .message = fields["message"].textOr(""),
                           .stackTrace = fields["stackTrace"].textOr(""),
                           .capabilities = fields["capabilities"].textOr(""),
                           .version = fields["version"].textOr("")});
    }
    return reports;
}

Value ErrorReport::toList(const std::vector<ErrorReport>& reports) {
    Value::List list;
    for (const ErrorReport& report : reports) {
        list.emplace_back(Value::Map{
            {"clientTime", report.clientTime},
            {"timezoneOffset", report.timezoneOffset},
            {"playerId", report.playerId},
            {"errorId", report.errorId},
            {"message", report.message},
            {"stackTrace", report.stackTrace},
            {"capabilities", report.capabilities},
            {"version", report.version},
        });
    }
    return list;
}

} // namespace qrn::card_games::client_core
