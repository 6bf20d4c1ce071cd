/*
 * Converts the server's news answer into a feed, keeping the articles in the order received. The
 * id is parsed first, so a bad one throws before any article is read.
 */
#include "card_games/client_core/services/NewsFeed.h"

#include "platform/runtime/Error.h"

#include <charconv>

namespace qrn::card_games::client_core {

using platform::Value;

NewsFeed NewsFeed::fromValue(const Value& answer) {
    NewsFeed feed{.latestArticleId = latestArticleIdFrom(answer)};
    for (const Value& article : answer["news"].asList())
        feed.articles.push_back({article["date"].asText(), article["text"].asText()});
    return feed;
}

int NewsFeed::latestArticleIdFrom(const Value& answer) {
    const std::string text = answer["latest_article_id"].toText();
    const char* const end = text.data() + text.size();
    int id = 0;
    // `from_chars` skips no blanks and stops at the first foreign character, hence the check
    // against `end`: "42" gives 42, while "42a", "" and a number too large for int throw.
    if (const auto parsed = std::from_chars(text.data(), end, id);
        parsed.ec != std::errc() || parsed.ptr != end)
        throw platform::Error("The latest article id is not a whole number.");
    return id;
}

} // namespace qrn::card_games::client_core
