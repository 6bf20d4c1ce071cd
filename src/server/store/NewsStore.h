#pragma once

#include <string>
#include <vector>

namespace server {

class Database;

struct Article {
    int id = 0;
    // The day of publication in UTC, as in "2026-03-14".
    std::string date;
    std::string text;
};

// The news articles in the database. Their ids only rise, which is how a client knows of an unread one.
class NewsStore {
public:
    static constexpr int MAX_SHOWN = 20;

    explicit NewsStore(Database& database) : _database(database) {}

    // Returns the id of the new article.
    int add(const std::string& text, double now);

    // Newest first.
    std::vector<Article> latest() const;
    // 0 without any article.
    int latestId() const;

private:
    Database& _database;
};

} // namespace server
