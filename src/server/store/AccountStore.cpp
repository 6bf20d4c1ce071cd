/*
 * Keeps accounts, their tokens and their links to outside accounts in SQL tables. Only a token's
 * hash is stored, so adding a token and looking one up both hash it first. The lookups share
 * accountOf, which reads columns by position and so relies on each SELECT naming id, name and
 * avatar in that order.
 */
#include "server/store/AccountStore.h"

#include "platform/codecs/Crypto.h"
#include "platform/codecs/Encoding.h"
#include "server/store/Query.h"

namespace server {

namespace {

// Tokens are random and long, so a plain hash cannot be searched backwards and needs no salt.
std::string hashOf(const std::string& token) {
    return platform::encoding::toHex(platform::crypto::sha256(token));
}

std::optional<Account> accountOf(Query&& query) {
    if (!query.executeStep())
        return std::nullopt;
    return Account{query.getColumn(0).getInt64(), query.getColumn(1).getString(),
                   query.getColumn(2).getString()};
}

} // namespace

Account AccountStore::create(const std::string& name, const std::string& avatar, const std::string& token) {
    // Both inserts share one transaction, so that an account is not committed without its token.
    WriteTransaction transaction(_database);
    Query(_database, "INSERT INTO accounts (name, avatar) VALUES (?, ?)", name, avatar).exec();
    // Read before addToken, whose own insert could change the last row id.
    const AccountId id = _database.sql().getLastInsertRowid();
    addToken(id, token);
    transaction.commit();
    return {id, name, avatar};
}

void AccountStore::update(const Account& account) {
    Query(_database, "UPDATE accounts SET name = ?, avatar = ? WHERE id = ?", account.name, account.avatar,
          account.id)
        .exec();
}

void AccountStore::addToken(AccountId id, const std::string& token) {
    Query(_database, "INSERT INTO tokens (hash, account_id) VALUES (?, ?)", hashOf(token), id).exec();
}

Account AccountStore::byId(AccountId id) const {
    // When no account has this id, value throws std::bad_optional_access, so the id must be one
    // that exists.
    return accountOf(Query(_database, "SELECT id, name, avatar FROM accounts WHERE id = ?", id)).value();
}

std::optional<Account> AccountStore::byName(const std::string& name) const {
    return accountOf(Query(_database, "SELECT id, name, avatar FROM accounts WHERE name = ?", name));
}

std::optional<Account> AccountStore::byToken(const std::string& token) const {
    return accountOf(Query(
        _database, "SELECT id, name, avatar FROM tokens JOIN accounts ON id = account_id WHERE hash = ?",
        hashOf(token)));
}

// Returns the account that owns the link, which need not be the one passed: if the pair already
// belongs to account 5, a call with 7 has its insert ignored and gets 5 back.
AccountId AccountStore::link(const OutsideAccount& outside, AccountId id) {
    Query(_database, "INSERT OR IGNORE INTO links (provider, subject, account_id) VALUES (?, ?, ?)",
          outside.provider, outside.subject, id)
        .exec();
    Query owner(_database, "SELECT account_id FROM links WHERE provider = ? AND subject = ?",
                outside.provider, outside.subject);
    owner.executeStep();
    return owner.getColumn(0).getInt64();
}

} // namespace server
