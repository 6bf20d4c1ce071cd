#pragma once

#include "server/store/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace server {

// One SQL statement with its parameters bound. The statement is always a literal of the program: whatever
// comes from outside goes in as a parameter.
class Query : public SQLite::Statement {
public:
    template <class... Parameters>
    Query(Database& database, const char* statement, const Parameters&... parameters)
        : SQLite::Statement(database.sql(), statement) {
        [[maybe_unused]] int index = 0;
        (bind(++index, parameters), ...);
    }
};

// Takes the write lock at once, since a transaction that begins by reading fails, without waiting, if
// another process writes before it does.
class WriteTransaction : public SQLite::Transaction {
public:
    explicit WriteTransaction(Database& database)
        : SQLite::Transaction(database.sql(), SQLite::TransactionBehavior::IMMEDIATE) {}
};

} // namespace server
