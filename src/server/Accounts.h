#pragma once

#include "server/store/AccountStore.h"

namespace server {

// Who somebody is, and what proves it.
struct Identity {
    AccountId account = 0;
    std::string token;
};

// The rules of identity: who a caller is, what he may be called, and where an outside account leads. The
// server owns one.
class Accounts {
public:
    static constexpr const char* DEFAULT_AVATAR = "default";

    explicit Accounts(Database& database) : _store(database) {}

    // The token alone decides. Without a known one the caller gets a new account, under the name that he
    // wishes for if he may have it.
    Identity identify(const std::string& token, const std::string& wishedName);

    // Tells whether name and avatar were both granted; otherwise nothing changes.
    bool change(const Account& wish);

    // The outside account becomes the caller's. If it is another player's already, the caller is that player
    // on a new device, and gets a token of that account; its other tokens stay good.
    Identity link(const Identity& caller, const OutsideAccount& outside);

    Account byId(AccountId id) const { return _store.byId(id); }
    // Knows the computer players too.
    std::string avatarOf(const std::string& name) const;

private:
    bool isAvailable(const std::string& name, std::optional<AccountId> asker = std::nullopt) const;
    std::string generateName() const;

    AccountStore _store;
};

} // namespace server
