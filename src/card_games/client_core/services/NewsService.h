#pragma once

#include "card_games/client_core/services/NewsFeed.h"
#include "card_games/client_core/services/Service.h"

namespace qrn::card_games::client_core {

// Fetches the news, for which the player need not be known.
class NewsService final : public Service<NewsFeed> {
public:
    explicit NewsService(Options options = {})
        : Service({.command = "news", .autoIdentify = false}, NewsFeed::fromValue, std::move(options)) {}
};

} // namespace qrn::card_games::client_core
