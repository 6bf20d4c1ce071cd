/*
 * Puts up a loading text, then swaps it for the server's articles in feed order, or for an apology
 * when the request fails.
 */
#include "card_games/hearts_core/scenes/News.h"

#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/services/NewsService.h"
#include "platform/controls/ScrollText.h"

namespace qrn::card_games::hearts_core {

using namespace client_core;

void News::setup() {
    TextScreen::setup();
    _text->setText("Loading news...");
    tracker().run<NewsService>(NewsService::Options{
        .onSuccess = [this](auto& service) { show(*service.result()); },
        .onFailure =
            [this](auto&) { _text->setText("Failed to load news from server; please try again later."); },
    });
}

void News::show(const NewsFeed& feed) {
    std::string text;
    for (const NewsArticle& article : feed.articles)
        text += (text.empty() ? "" : "\n\n") + article.date + "\n" + article.text;
    _text->setText(std::move(text));
    // Reached only with a feed in hand, so a failed load leaves the stored id, and with it the
    // badge, as it was.
    SettingsManager::update(setting::LAST_NEWS_ARTICLE_ID, feed.latestArticleId);
}

} // namespace qrn::card_games::hearts_core
