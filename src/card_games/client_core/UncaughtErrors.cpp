/*
 * Handles an error that nothing else caught, in steps that are each guarded on their own. The
 * report is queued first, then the player sees the message, then the analytics are told, and last
 * a timer is set that ends the process. How much is reported and shown depends on the kind of the
 * error.
 */
#include "card_games/client_core/UncaughtErrors.h"

#include "card_games/client_core/helpers/Timers.h"
#include "card_games/client_core/managers/AnalyticsManager.h"
#include "card_games/client_core/managers/ExceptionManager.h"
#include "platform/controls/Alert.h"
#include "platform/host/Host.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"

namespace qrn::card_games::client_core {

using platform::trace;
using platform::UncaughtError;

namespace {

constexpr double EXIT_DELAY_MS = 2000;
// Not zero, so that whatever launched the process can tell that it failed.
constexpr int EXIT_CODE = 1;

// An error of kind OTHER gives the apology alone, EVENT adds the id and the message, and OBJECT
// adds the stack trace as well.
std::string describe(const UncaughtError& error) {
    std::string text = "We're sorry, but the game broke.";
    if (error.kind != UncaughtError::Kind::OTHER)
        text += fmt::format("\n\n\nErrorID: {}\nMessage: {}", error.id, error.message);
    if (error.kind == UncaughtError::Kind::OBJECT)
        text += "\n" + error.stackTrace;
    return text;
}

void queueReport(const UncaughtError& error) {
    // The error may come from start-up, before the managers exist.
    if (!ExceptionManager::isInitialized())
        return;
    if (error.kind == UncaughtError::Kind::OBJECT)
        ExceptionManager::instance().log(error);
    else if (error.kind == UncaughtError::Kind::EVENT)
        ExceptionManager::instance().logEvent(error);
}

void show(const UncaughtError& error) {
    // The alert is gone in two seconds; the trace stays on the terminal.
    platform::traceLine(describe(error));
    platform::Alert::show("Ooops...", describe(error));
}

void exitSoon() {
    Timers::delayOnce(
        EXIT_DELAY_MS, [] { platform::Host::current().exit(EXIT_CODE); });
}

} // namespace

void handleUncaughtError(const UncaughtError& error) {
    // The try block is inside the loop, so a report that fails does not cost the player the
    // message.
    for (const auto step : {queueReport, show}) {
        try {
            step(error);
        } catch (const std::exception& failure) {
            trace("Error while trying to display error.{}", failure.what());
        }
    }
    try {
        AnalyticsManager::instance().trackError(error, true);
    } catch (const std::exception&) {
        trace("Error while trying to log uncaught exception to analytics manager.");
    }
    try {
        // Only sets the timer and returns, which leaves the alert on screen until the exit.
        exitSoon();
    } catch (const std::exception&) {
        trace("Error while trying to exit() app on android after error.");
    }
}

} // namespace qrn::card_games::client_core
