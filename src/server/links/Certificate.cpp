/*
 * Reads X.509 certificates and checks, with OpenSSL, who issued them and what their keys have
 * signed. hasSigned uses the key without asking where the certificate came from, so a caller needs
 * the answer of vouchesFor as well. Outcomes pass through withoutQueuedErrors, which leaves the
 * thread's error queue empty.
 */
#include "server/links/Certificate.h"

#include "platform/runtime/Error.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace server {

namespace {

// The lambda discards the result of release functions such as BIO_free, which return one. A
// unique_ptr does not call it for null.
template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

X509* fromDer(std::string_view bytes) {
    // d2i_X509 moves the pointer that it is given, hence a local one. The caller owns the result.
    const unsigned char* cursor = bytesOf(bytes);
    return d2i_X509(nullptr, &cursor, static_cast<long>(bytes.size()));
}

X509* fromPem(std::string_view bytes) {
    const Owned<BIO, BIO_free> input(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())));
    // Left to itself, OpenSSL asks at the terminal for the password of an encrypted block.
    const auto noPassword = [](char*, int, int, void*) { return -1; };
    return input ? PEM_read_bio_X509(input.get(), nullptr, noPassword, nullptr) : nullptr;
}

// OpenSSL queues the reasons of a refusal, and would report them with the next, unrelated, failure.
bool withoutQueuedErrors(bool outcome) {
    ERR_clear_error();
    return outcome;
}

} // namespace

Certificate::Certificate(X509* certificate) : _certificate(certificate, X509_free) {}

std::optional<Certificate> Certificate::parse(std::string_view bytes) {
    X509* certificate = fromDer(bytes);
    if (!certificate)
        certificate = fromPem(bytes);
    // The queue is cleared on success too, since a PEM certificate has first failed as DER.
    if (!withoutQueuedErrors(certificate != nullptr))
        return std::nullopt;
    return Certificate(certificate);
}

bool Certificate::hasSigned(std::string_view message, std::string_view signature) const {
    // Borrowed from the certificate, so it must not be freed.
    EVP_PKEY* key = X509_get0_pubkey(_certificate.get());
    const Owned<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
    // The order matters, as each call needs what was checked before it. OpenSSL may report errors
    // with negative numbers, which would pass as true without the comparison to 1.
    return withoutQueuedErrors(key && context && EVP_PKEY_is_a(key, "RSA") &&
                               EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key) ==
                                   1 &&
                               EVP_DigestVerify(context.get(), bytesOf(signature), signature.size(),
                                                bytesOf(message), message.size()) == 1);
}

Authority::Authority(const std::string& file) : _store(X509_STORE_new(), X509_STORE_free) {
    if (!withoutQueuedErrors(_store && X509_STORE_load_file(_store.get(), file.c_str()) == 1))
        throw platform::Error("cannot read a certificate from " + file);
    // Without this flag a chain would have to reach a self-signed root.
    X509_STORE_set_flags(_store.get(), X509_V_FLAG_PARTIAL_CHAIN);
}

bool Authority::vouchesFor(const Certificate& certificate, double now) const {
    const Owned<X509_STORE_CTX, X509_STORE_CTX_free> context(X509_STORE_CTX_new());
    // No intermediate certificates are passed, so the chain is built from the store alone.
    if (!context ||
        X509_STORE_CTX_init(context.get(), _store.get(), certificate._certificate.get(), nullptr) != 1)
        return withoutQueuedErrors(false);
    // Otherwise OpenSSL would take the system's time. The fraction of the second is cut off.
    X509_STORE_CTX_set_time(context.get(), 0, static_cast<time_t>(now));
    return withoutQueuedErrors(X509_verify_cert(context.get()) == 1);
}

} // namespace server
