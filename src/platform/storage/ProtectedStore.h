#pragma once

#include "platform/storage/Directory.h"

#include <map>
#include <optional>
#include <string>

namespace platform {

class Keyring;

// Small secrets, encrypted on disk and readable by the owner only. Every change is written at once.
//
// The secrets are sealed with a key from the keyring where one answers, and otherwise with a key kept in
// a file. The two kinds live in separate files, so that a run in which the keyring is locked or away
// cannot overwrite what it cannot read: whatever such a run stores only stands in until the keyring
// answers again.
class ProtectedStore {
public:
    // The keyring, if there is one, outlives the store.
    explicit ProtectedStore(Directory directory, Keyring* keyring = nullptr);

    std::optional<std::string> get(const std::string& name) const;
    // These throw an Error when the store cannot be written. The change is kept all the same, and flush()
    // tries to write it again.
    void set(const std::string& name, const std::string& secret);
    void remove(const std::string& name);
    // Writes a change that could not be written; throws an Error when it still cannot.
    void flush();

    // Whether there are stored secrets that this run cannot read.
    bool isLocked() const { return _isLocked; }

private:
    using Secrets = std::map<std::string, std::string>;

    void openKeyringVault();
    void openLocalVault();
    void save(Secrets secrets);
    bool moveUnderKeyring(const Secrets& secrets);
    std::optional<std::string> readLocalKey() const;
    std::string readOrMakeLocalKey() const;
    std::optional<Secrets> readVault(const char* file, const std::optional<std::string>& key) const;
    void writeVault(const char* file, const std::string& key, const Secrets& secrets) const;

    Directory _directory;
    Keyring* _keyring;
    std::optional<std::string> _keyringKey;
    Secrets _secrets;
    bool _isLocked = false;
    bool _isUnsaved = false;
};

} // namespace platform
