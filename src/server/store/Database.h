#pragma once

#include <memory>
#include <string>

namespace SQLite {
class Database;
}

namespace server {

// The server's one SQLite file, which the stores share. A write is committed when its call returns, and
// survives the process being killed at any moment after that.
class Database {
public:
    // Creates the file and its tables if need be. Throws an Error that names the file when it cannot be used.
    Database(const std::string& path, double now);
    ~Database();

    SQLite::Database& sql() { return *_sql; }

private:
    void configure();
    void createTables(double now);

    std::unique_ptr<SQLite::Database> _sql;
};

} // namespace server
