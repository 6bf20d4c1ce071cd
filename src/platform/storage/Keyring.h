#pragma once

#include <optional>
#include <string>

namespace platform {

// A place outside the application's own files that keeps the key of the protected store. The host owns
// one, or has none. A keyring never prompts, and gives up rather than keep its caller waiting.
class Keyring {
public:
    virtual ~Keyring() = default;

    // The application's key; nothing when the keyring is locked, is away or has none.
    virtual std::optional<std::string> findKey() = 0;
    // The same, but a keyring that is open and has no key yet makes one.
    virtual std::optional<std::string> findOrMakeKey() = 0;
};

} // namespace platform
