#pragma once

namespace platform {
struct UncaughtError;
}

namespace qrn::card_games::client_core {

// The last thing that the application does: it queues a report, tells the player and the analytics, and exits
// with code 1 two seconds later. No step's failure keeps the others from running.
void handleUncaughtError(const platform::UncaughtError& error);

} // namespace qrn::card_games::client_core
