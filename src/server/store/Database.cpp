#include "server/store/Database.h"

#include "platform/runtime/Error.h"
#include "server/store/NewsStore.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace server {

namespace {

// Kept in the file's user_version, which SQLite starts at 0. The schema runs only on a file that
// still says 0, so editing it alone changes nothing in a file that already has its tables.
constexpr int SCHEMA_VERSION = 1;
// Adding an article from the command line writes beside a running server.
constexpr int BUSY_TIMEOUT_MS = 2000;

constexpr const char* SCHEMA = R"(
    CREATE TABLE accounts (
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        avatar TEXT NOT NULL
    );
    CREATE TABLE tokens (
        hash TEXT PRIMARY KEY,
        account_id INTEGER NOT NULL REFERENCES accounts
    ) WITHOUT ROWID;
    CREATE TABLE links (
        provider TEXT NOT NULL,
        subject TEXT NOT NULL,
        account_id INTEGER NOT NULL REFERENCES accounts,
        PRIMARY KEY (provider, subject)
    ) WITHOUT ROWID;

    CREATE TABLE ratings (
        account_id INTEGER PRIMARY KEY REFERENCES accounts,
        rating REAL NOT NULL,
        games_played INTEGER NOT NULL
    );
    CREATE INDEX ratings_in_order ON ratings (rating DESC, account_id, games_played);
    CREATE TABLE games (
        id INTEGER PRIMARY KEY,
        uuid TEXT NOT NULL,
        ended_at REAL NOT NULL
    );
    -- account_id is null for a computer player, and once its player has cleared his history.
    CREATE TABLE scores (
        game_id INTEGER NOT NULL REFERENCES games,
        name TEXT NOT NULL,
        points INTEGER NOT NULL,
        rank INTEGER NOT NULL,
        account_id INTEGER REFERENCES accounts,
        PRIMARY KEY (game_id, name)
    ) WITHOUT ROWID;
    CREATE INDEX scores_by_account ON scores (account_id, game_id);

    CREATE TABLE news (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        published_at REAL NOT NULL,
        text TEXT NOT NULL
    );
    CREATE TABLE error_reports (
        id INTEGER PRIMARY KEY,
        received_at REAL NOT NULL,
        client_time REAL NOT NULL,
        timezone_offset INTEGER NOT NULL,
        player_id TEXT NOT NULL,
        error_id INTEGER NOT NULL,
        message TEXT NOT NULL,
        stack_trace TEXT NOT NULL,
        capabilities TEXT NOT NULL,
        version TEXT NOT NULL
    );
)";

// "Fifth" is ScoreStore::GAMES_TO_BE_RANKED put into words, so the two change together.
constexpr const char* WELCOME =
    "Welcome to Tarnvale! Pull up a chair: play Hearts against people from anywhere, and earn your place on "
    "the leaderboard with your fifth online game.";

} // namespace

Database::Database(const std::string& path, double now) {
    try {
        _sql = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                  BUSY_TIMEOUT_MS);
        // This comes before the transaction, because SQLite ignores foreign_keys and refuses a
        // change to WAL inside one.
        configure();
        createTables(now);
    } catch (const std::exception& error) {
        throw platform::Error("cannot open the database " + path + ": " + error.what());
    }
}

// Defined here because the header only declares SQLite::Database, and unique_ptr needs the whole
// type to delete it.
Database::~Database() = default;

// With a write-ahead log a commit is one write to the system and no wait for the disk, so it can be made
// between two moves without holding up the other tables.
void Database::configure() {
    _sql->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

void Database::createTables(double now) {
    // The write lock is taken before the version is read. Of two processes opening a new file, the
    // second waits and then reads 1, instead of creating the tables again.
    SQLite::Transaction transaction(*_sql, SQLite::TransactionBehavior::IMMEDIATE);
    const int version = _sql->execAndGet("PRAGMA user_version").getInt();
    if (version == SCHEMA_VERSION)
        return;
    if (version != 0)
        throw platform::Error("it was written by another version of the server");
    _sql->exec(SCHEMA);
    _sql->exec("PRAGMA user_version = " + std::to_string(SCHEMA_VERSION));
    NewsStore(*this).add(WELCOME, now);
    transaction.commit();
}

} // namespace server
