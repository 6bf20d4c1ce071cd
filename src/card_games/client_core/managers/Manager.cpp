/*
 * Collects a release function from each manager as it is initialized and runs them in reverse, so
 * that a manager ends before the older ones it may rely on.
 */
#include "card_games/client_core/managers/Manager.h"

#include "card_games/client_core/helpers/SuperTimer.h"
#include "platform/runtime/Error.h"

#include <fmt/core.h>

namespace qrn::card_games::client_core {
namespace {

std::vector<void (*)()> releases;

} // namespace

void tearDownManagers() {
    while (!releases.empty()) {
        const auto release = releases.back();
        // Taken off before the call, so a release that throws is not run again.
        releases.pop_back();
        release();
    }
    SuperTimer::stopAll();
}

void ManagerBase::refuse(std::string_view name, std::string_view reason, std::string_view ending) {
    throw platform::Error(fmt::format("{} {}{}", name, reason, ending));
}

void ManagerBase::onTearDown(void (*release)()) {
    releases.push_back(release);
}

} // namespace qrn::card_games::client_core
