#pragma once

#include "card_games/client_core/services/NewsFeed.h"
#include "card_games/client_core/services/Service.h"

namespace qrn::card_games::client_core {

// Fetches the id of the newest article. Since it identifies the player, it also refreshes his stored
// identity.
class LatestArticleIdService final : public Service<int> {
public:
    explicit LatestArticleIdService(Options options = {})
        : Service({"latest_article_id"}, NewsFeed::latestArticleIdFrom, std::move(options)) {}
};

} // namespace qrn::card_games::client_core
