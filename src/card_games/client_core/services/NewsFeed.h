#pragma once

#include "platform/runtime/Value.h"

namespace qrn::card_games::client_core {

// Both fields are HTML.
struct NewsArticle {
    std::string date;
    std::string text;
};

// The server's news, in the order in which they are shown.
struct NewsFeed {
    std::vector<NewsArticle> articles;
    int latestArticleId = 0;

    // These throw an Error for an answer of another shape. The id may be a number, or a number as text.
    static NewsFeed fromValue(const platform::Value& answer);
    static int latestArticleIdFrom(const platform::Value& answer);
};

} // namespace qrn::card_games::client_core
