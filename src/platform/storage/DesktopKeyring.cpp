/*
 * Fetches or creates one hex-encoded key in the desktop's secret service, where attributes rather
 * than a path identify it. Both public calls go through ask(), which runs an Exchange on a
 * detached thread and waits a limited time for its result. The thread has its own copy of the
 * application's id and shares only the cancellable and the pending result with the caller, so it
 * may outlive the call and the DesktopKeyring itself. One timeout makes later calls return nothing
 * at once.
 */
#include "platform/storage/DesktopKeyring.h"

#include "platform/codecs/Crypto.h"
#include "platform/codecs/Encoding.h"
#include "platform/runtime/Trace.h"

#include <libsecret/secret.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace platform {
namespace {

// A running service answers within milliseconds; this leaves time for one that is started on demand.
constexpr std::chrono::milliseconds PATIENCE{1500};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Takes over the caller's reference. A null result of a failed call may be passed in as well,
// since unique_ptr runs its deleter only on a pointer that is not null.
template <class T>
Owned<T> ownObject(T* object) {
    return {object, [](T* owned) { g_object_unref(owned); }};
}

Owned<SecretValue> ownValue(SecretValue* value) {
    return {value, [](SecretValue* owned) { secret_value_unref(owned); }};
}

// One exchange with the secret service. Its calls block, so it runs on a thread of its own. It never asks
// for anything to be unlocked, which is what would make the service prompt.
class Exchange {
public:
    Exchange(const std::string& applicationId, GCancellable* cancellable)
        : _label("Storage key of " + applicationId), _cancellable(cancellable) {
        // The table frees its keys and values with g_free, so it must be given copies from
        // g_strdup, never literals or the string's own buffer.
        g_hash_table_insert(_attributes.get(), g_strdup("application"), g_strdup(applicationId.c_str()));
        g_hash_table_insert(_attributes.get(), g_strdup("purpose"), g_strdup("protected-store-key"));
    }

    std::optional<std::string> run(bool mayMakeKey) {
        const auto service =
            ownObject(secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, _cancellable, nullptr));
        if (!service)
            return std::nullopt;
        GError* error = nullptr;
        const Owned<GList> items(secret_service_search_sync(service.get(), nullptr, _attributes.get(),
                                                            SECRET_SEARCH_LOAD_SECRETS, _cancellable, &error),
                                 [](GList* list) { g_list_free_full(list, g_object_unref); });
        // A search without a match also gives a null list, so only the error tells a failure from
        // an absent key. Without this test a failed search could lead to a second key.
        if (error) {
            g_error_free(error);
            return std::nullopt;
        }
        // An item that exists settles the matter: if its secret is locked or malformed the result
        // is nothing, and no new key is made beside it.
        if (items)
            return keyOf(static_cast<SecretItem*>(items->data));
        return mayMakeKey ? makeKey(service.get()) : std::nullopt;
    }

private:
    // A locked item is found, but comes without its secret.
    static std::optional<std::string> keyOf(SecretItem* item) {
        const auto value = ownValue(secret_item_get_secret(item));
        const char* const text = value ? secret_value_get_text(value.get()) : nullptr;
        const auto key = text ? encoding::fromHex(text) : std::nullopt;
        return key && key->size() == crypto::KEY_SIZE ? key : std::nullopt;
    }

    std::optional<std::string> makeKey(SecretService* service) {
        const auto collection = ownObject(secret_collection_for_alias_sync(
            service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, _cancellable, nullptr));
        if (!collection || secret_collection_get_locked(collection.get()))
            return std::nullopt;
        const std::string key = crypto::randomBytes(crypto::KEY_SIZE);
        // The length -1 means that the text ends at its first zero byte. Hex has none, while raw
        // random bytes could be cut short. keyOf() turns the text back into bytes.
        const auto value = ownValue(secret_value_new(encoding::toHex(key).c_str(), -1, "text/plain"));
        const auto item =
            ownObject(secret_item_create_sync(collection.get(), nullptr, _attributes.get(), _label.c_str(),
                                              value.get(), SECRET_ITEM_CREATE_NONE, _cancellable, nullptr));
        // The key is handed out only once the service has stored it; otherwise data would be
        // sealed with a key that no later run could find.
        return item ? std::optional(key) : std::nullopt;
    }

    std::string _label;
    GCancellable* _cancellable;
    Owned<GHashTable> _attributes{g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free),
                                  g_hash_table_unref};
};

} // namespace

DesktopKeyring::DesktopKeyring(std::string applicationId) : _applicationId(std::move(applicationId)) {}

std::optional<std::string> DesktopKeyring::findKey() {
    return ask(false);
}

std::optional<std::string> DesktopKeyring::findOrMakeKey() {
    return ask(true);
}

std::optional<std::string> DesktopKeyring::ask(bool mayMakeKey) {
    if (_isUnresponsive)
        return std::nullopt;
    // The shared pointer keeps the deleter of ownObject(), so whichever of this call and the
    // thread lets go last releases the cancellable.
    const std::shared_ptr<GCancellable> cancellable = ownObject(g_cancellable_new());
    std::packaged_task<std::optional<std::string>()> task([id = _applicationId, cancellable, mayMakeKey] {
        return Exchange(id, cancellable.get()).run(mayMakeKey);
    });
    // The future has to be taken before the task moves into the thread. Unlike one from
    // std::async, it does not wait in its destructor, so a timeout really returns.
    auto answer = task.get_future();
    // Detached, since connecting to a bus that hangs cannot always be cancelled.
    std::thread(std::move(task)).detach();
    if (answer.wait_for(PATIENCE) == std::future_status::ready)
        return answer.get();

    trace("[storage] The keyring does not answer.");
    g_cancellable_cancel(cancellable.get());
    _isUnresponsive = true;
    return std::nullopt;
}

} // namespace platform
