/*
 * Adds news articles and reads them back by id, so the newest is the one with the highest id,
 * whatever its time.
 */
#include "server/store/NewsStore.h"

#include "server/store/Query.h"

namespace server {

int NewsStore::add(const std::string& text, double now) {
    Query(_database, "INSERT INTO news (published_at, text) VALUES (?, ?)", now, text).exec();
    // The row id is the article's id, and has to be read before this connection inserts anything
    // else.
    return static_cast<int>(_database.sql().getLastInsertRowid());
}

std::vector<Article> NewsStore::latest() const {
    Query query(_database,
                "SELECT id, date(published_at, 'unixepoch'), text FROM news ORDER BY id DESC LIMIT ?",
                MAX_SHOWN);
    std::vector<Article> articles;
    while (query.executeStep())
        articles.push_back(
            {query.getColumn(0).getInt(), query.getColumn(1).getString(), query.getColumn(2).getString()});
    return articles;
}

int NewsStore::latestId() const {
    // max() of no rows is null, which coalesce turns into 0.
    return _database.sql().execAndGet("SELECT coalesce(max(id), 0) FROM news").getInt();
}

} // namespace server
