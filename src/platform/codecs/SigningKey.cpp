#include "platform/codecs/SigningKey.h"

#include "platform/runtime/Error.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace platform {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void check(bool succeeded) {
    if (!succeeded) {
        ERR_clear_error();
        throw Error("An operation with a signing key failed.");
    }
}

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.c_str());
}

template <class Write>
std::string toPem(Write write) {
    const Owned<BIO> buffer(BIO_new(BIO_s_mem()), BIO_vfree);
    check(buffer && write(buffer.get()) == 1);
    char* text = nullptr;
    const long size = BIO_get_mem_data(buffer.get(), &text);
    return {text, static_cast<std::size_t>(size)};
}

std::shared_ptr<EVP_PKEY> own(EVP_PKEY* key) {
    check(key != nullptr);
    return {key, EVP_PKEY_free};
}

std::shared_ptr<EVP_PKEY> keyFromPem(const std::string& pem, decltype(&PEM_read_bio_PUBKEY) read) {
    const Owned<BIO> buffer(BIO_new_mem_buf(pem.c_str(), -1), BIO_vfree);
    return own(buffer ? read(buffer.get(), nullptr, nullptr, nullptr) : nullptr);
}

bool setCommonName(X509_NAME* name, const std::string& text) {
    return X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, bytesOf(text), -1, -1, 0) == 1;
}

} // namespace

SigningKey::SigningKey(std::string name, std::size_t bits)
    : _name(std::move(name)), _key(own(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", bits))) {}

SigningKey::SigningKey(std::string name, const std::string& privateKey)
    : _name(std::move(name)), _key(keyFromPem(privateKey, PEM_read_bio_PrivateKey)) {}

std::string SigningKey::publicKey() const {
    return toPem([this](BIO* out) { return PEM_write_bio_PUBKEY(out, _key.get()); });
}

std::string SigningKey::privateKey() const {
    return toPem([this](BIO* out) {
        return PEM_write_bio_PrivateKey(out, _key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
}

std::string SigningKey::sign(const std::string& message) const {
    const Owned<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    check(context && EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, _key.get()) == 1);
    auto size = static_cast<std::size_t>(EVP_PKEY_get_size(_key.get()));
    std::string signature(size, '\0');
    check(EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                         bytesOf(message), message.size()) == 1);
    return signature;
}

std::string SigningKey::ownCertificate() const {
    return certify(_key.get(), _name, FAR_FUTURE);
}

std::string SigningKey::issueCertificate(const std::string& publicKey, double validUntil) const {
    return certify(keyFromPem(publicKey, PEM_read_bio_PUBKEY).get(), "signer", validUntil);
}

std::string SigningKey::certify(EVP_PKEY* key, const std::string& subject, double validUntil) const {
    const Owned<X509> owner(X509_new(), X509_free);
    X509* const certificate = owner.get();
    const Owned<X509_EXTENSION> role(X509V3_EXT_conf_nid(nullptr, nullptr, NID_basic_constraints,
                                                         key == _key.get() ? "CA:TRUE" : "CA:FALSE"),
                                     X509_EXTENSION_free);
    check(certificate && role && X509_set_version(certificate, X509_VERSION_3));
    check(ASN1_TIME_set(X509_getm_notBefore(certificate), 0) &&
          ASN1_TIME_set(X509_getm_notAfter(certificate), static_cast<time_t>(validUntil)));
    check(setCommonName(X509_get_subject_name(certificate), subject) &&
          setCommonName(X509_get_issuer_name(certificate), _name));
    check(X509_add_ext(certificate, role.get(), -1) && X509_set_pubkey(certificate, key));
    check(X509_sign(certificate, _key.get(), EVP_sha256()) > 0);
    return toPem([certificate](BIO* out) { return PEM_write_bio_X509(out, certificate); });
}

} // namespace platform
