/*
 * Turns the reports into request parameters at construction, so later changes to the caller's
 * vector do not reach the request.
 */
#pragma once

#include "card_games/client_core/services/ErrorReport.h"
#include "card_games/client_core/services/Service.h"

namespace qrn::card_games::client_core {

// Delivers error reports, without identifying the player.
class ExceptionsService final : public Service<Done> {
public:
    // An empty vector makes a request too, with an empty list.
    explicit ExceptionsService(const std::vector<ErrorReport>& reports, Options options = {})
        : Service({.command = "exceptions",
                   .params = {{"exceptions", ErrorReport::toList(reports)}},
                   .autoIdentify = false},
                  Done::fromValue, std::move(options)) {}
};

} // namespace qrn::card_games::client_core
