/*
 * Holds all secrets in a map and writes that map as a whole to one of two sealed vaults. The
 * constructor tries the keyring's vault first and turns to the local one only if that gave no key.
 * Changes pass through save(), which updates the map before flush() writes it, so a failed write
 * loses nothing in memory. Once _keyringKey is set, writes go to the keyring's vault; until then
 * each pending flush() first tries to move there and otherwise uses the local key.
 */
#include "platform/storage/ProtectedStore.h"

#include "platform/codecs/Amf3.h"
#include "platform/codecs/Crypto.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"
#include "platform/storage/Keyring.h"

namespace platform {
namespace {

constexpr const char* KEYRING_VAULT = "protected/keyring.vault";
constexpr const char* LOCAL_VAULT = "protected/local.vault";
constexpr const char* LOCAL_KEY = "protected/local.key";
// A vault holds a few short secrets.
constexpr std::size_t MAX_VAULT_SIZE = 64 * 1024;

} // namespace

ProtectedStore::ProtectedStore(Directory directory, Keyring* keyring)
    : _directory(std::move(directory)), _keyring(keyring) {
    if (_directory.exists(KEYRING_VAULT))
        openKeyringVault();
    if (!_keyringKey && _directory.exists(LOCAL_VAULT))
        openLocalVault();
}

std::optional<std::string> ProtectedStore::get(const std::string& name) const {
    const auto found = _secrets.find(name);
    return found == _secrets.end() ? std::nullopt : std::optional(found->second);
}

void ProtectedStore::set(const std::string& name, const std::string& secret) {
    Secrets changed = _secrets;
    changed[name] = secret;
    save(std::move(changed));
}

void ProtectedStore::remove(const std::string& name) {
    Secrets changed = _secrets;
    changed.erase(name);
    save(std::move(changed));
}

void ProtectedStore::openKeyringVault() {
    const std::optional<std::string> key = _keyring ? _keyring->findKey() : std::nullopt;
    // A missing key, a wrong key and damaged content look alike here. Each sets _isLocked, which
    // stops moveUnderKeyring() from replacing the vault that could not be read.
    if (const std::optional<Secrets> secrets = readVault(KEYRING_VAULT, key)) {
        _secrets = *secrets;
        _keyringKey = key;
    } else {
        trace("[storage] The protected store stays locked in this run.");
        _isLocked = true;
    }
}

void ProtectedStore::openLocalVault() {
    try {
        if (const std::optional<Secrets> secrets = readVault(LOCAL_VAULT, readLocalKey())) {
            _secrets = *secrets;
            moveUnderKeyring(_secrets);
        } else {
            // The next local write would otherwise replace the unreadable vault.
            _directory.setAside(LOCAL_VAULT, "it cannot be opened");
        }
    } catch (const Error& error) {
        trace("[storage] {}", error.what());
    }
}

void ProtectedStore::flush() {
    if (!_isUnsaved)
        return;
    if (_keyringKey)
        writeVault(KEYRING_VAULT, *_keyringKey, _secrets);
    else if (!moveUnderKeyring(_secrets))
        writeVault(LOCAL_VAULT, readOrMakeLocalKey(), _secrets);
    // Reached only if no write threw, so a failed change stays marked for the next flush().
    _isUnsaved = false;
}

void ProtectedStore::save(Secrets secrets) {
    // Storing an equal value costs no write, unless an earlier write failed: then the same call
    // tries again.
    if (secrets == _secrets && !_isUnsaved)
        return;
    _secrets = std::move(secrets);
    _isUnsaved = true;
    flush();
}

bool ProtectedStore::moveUnderKeyring(const Secrets& secrets) {
    const std::optional<std::string> key = _keyring && !_isLocked ? _keyring->findOrMakeKey() : std::nullopt;
    if (!key)
        return false;
    // The order matters. If this write throws, _keyringKey stays unset and the local files remain
    // in use. The local vault goes before its key, so stopping in between leaves a key without a
    // vault, not a vault that nothing can open.
    writeVault(KEYRING_VAULT, *key, secrets);
    _keyringKey = key;
    _directory.remove(LOCAL_VAULT);
    _directory.remove(LOCAL_KEY);
    return true;
}

std::optional<std::string> ProtectedStore::readLocalKey() const {
    return _directory.readStored(LOCAL_KEY, crypto::KEY_SIZE);
}

std::string ProtectedStore::readOrMakeLocalKey() const {
    if (const std::optional<std::string> key = readLocalKey(); key && key->size() == crypto::KEY_SIZE)
        return *key;
    std::string key = crypto::randomBytes(crypto::KEY_SIZE);
    // The key must be on disk before flush() seals a vault with it. If this throws, that vault is
    // not written.
    _directory.write(LOCAL_KEY, key);
    return key;
}

std::optional<ProtectedStore::Secrets>
ProtectedStore::readVault(const char* file, const std::optional<std::string>& key) const {
    try {
        const std::optional<std::string> sealed =
            key ? _directory.readStored(file, MAX_VAULT_SIZE) : std::nullopt;
        // Dereferencing the key is sound because sealed can only hold a value when there was a
        // key.
        const std::optional<std::string> plain = sealed ? crypto::unseal(*key, *sealed) : std::nullopt;
        if (!plain)
            return std::nullopt;
        const Value stored = amf3::decode(*plain);
        Secrets secrets;
        for (const auto& [name, secret] : stored.asMap())
            secrets[name] = secret.asText();
        return secrets;
    } catch (const Error& error) {
        trace("[storage] {}", error.what());
        return std::nullopt;
    }
}

void ProtectedStore::writeVault(const char* file, const std::string& key, const Secrets& secrets) const {
    Value::Map stored;
    for (const auto& [name, secret] : secrets)
        stored.set(name, secret);
    _directory.write(file, crypto::seal(key, amf3::encode(stored)));
}

} // namespace platform
