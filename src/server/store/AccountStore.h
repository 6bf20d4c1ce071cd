#pragma once

#include "server/store/Account.h"

#include <optional>
#include <string>

namespace server {

class Database;

// A user of an outside service, as that service vouches for him.
struct OutsideAccount {
    std::string provider;
    std::string subject;
};

// The accounts in the database, with their tokens and their links to outside accounts. A token is kept only
// as its hash, and a name is unique whatever its case.
class AccountStore {
public:
    explicit AccountStore(Database& database) : _database(database) {}

    Account create(const std::string& name, const std::string& avatar, const std::string& token);
    void update(const Account& account);
    void addToken(AccountId id, const std::string& token);

    Account byId(AccountId id) const;
    std::optional<Account> byName(const std::string& name) const;
    std::optional<Account> byToken(const std::string& token) const;

    // Gives the outside account to `id` unless it has an owner already, and returns its owner.
    AccountId link(const OutsideAccount& outside, AccountId id);

private:
    Database& _database;
};

} // namespace server
