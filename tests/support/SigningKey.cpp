/*
 * Makes RSA keys and X.509 certificates with OpenSSL, and hands out public keys and certificates
 * as PEM text. A key can sign messages, certify itself as an authority, or issue a certificate for
 * another public key. Both kinds of certificate come from certify(), which signs with this key.
 * OpenSSL objects sit in Owned pointers, each carrying its own free function.
 */
#include "support/SigningKey.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace support {
namespace {

// Quick to make, and these keys guard nothing.
constexpr std::size_t KEY_BITS = 1024;

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.c_str());
}

template <typename T>
std::string pemOf(const T* object, int (*write)(BIO*, const T*)) {
    const Owned<BIO> buffer(BIO_new(BIO_s_mem()), BIO_vfree);
    write(buffer.get(), object);
    char* text = nullptr;
    // The text belongs to the buffer and has no terminating zero, so it is copied by its size
    // before the buffer is freed.
    const long size = BIO_get_mem_data(buffer.get(), &text);
    return {text, static_cast<std::size_t>(size)};
}

void setCommonName(X509_NAME* name, const std::string& text) {
    // The first -1 has OpenSSL measure the text; the second, with the 0, appends it as a new
    // entry.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, bytesOf(text), -1, -1, 0);
}

} // namespace

SigningKey::SigningKey(std::string name)
    : _name(std::move(name)), _key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", KEY_BITS), EVP_PKEY_free) {}

std::string SigningKey::publicKey() const {
    return pemOf(_key.get(), PEM_write_bio_PUBKEY);
}

std::string SigningKey::sign(const std::string& message) const {
    const Owned<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, _key.get());
    // An RSA signature is as long as the key's modulus: 1024 / 8 = 128 bytes. The call reads the
    // room from size and writes the length back to it.
    std::size_t size = KEY_BITS / 8;
    std::string signature(size, '\0');
    EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size, bytesOf(message),
                   message.size());
    return signature;
}

std::string SigningKey::ownCertificate() const {
    return certify(_key.get(), _name, FAR_FUTURE);
}

std::string SigningKey::issueCertificate(const std::string& publicKey, double validUntil) const {
    const Owned<BIO> buffer(BIO_new_mem_buf(publicKey.c_str(), -1), BIO_vfree);
    const Owned<EVP_PKEY> key(PEM_read_bio_PUBKEY(buffer.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    return certify(key.get(), "signer", validUntil);
}

std::string SigningKey::certify(EVP_PKEY* key, const std::string& subject, double validUntil) const {
    const Owned<X509> owner(X509_new(), X509_free);
    X509* const certificate = owner.get();
    X509_set_version(certificate, X509_VERSION_3);
    // Validity begins in 1970, so for a present-day check only validUntil decides whether the
    // certificate is out of date.
    ASN1_TIME_set(X509_getm_notBefore(certificate), 0);
    ASN1_TIME_set(X509_getm_notAfter(certificate), static_cast<time_t>(validUntil));
    setCommonName(X509_get_subject_name(certificate), subject);
    setCommonName(X509_get_issuer_name(certificate), _name);
    // Pointers are compared, not key contents. ownCertificate() passes this very key and gets an
    // authority; issueCertificate() passes a freshly parsed one, so its result is never an
    // authority.
    const Owned<X509_EXTENSION> role(X509V3_EXT_conf_nid(nullptr, nullptr, NID_basic_constraints,
                                                         key == _key.get() ? "CA:TRUE" : "CA:FALSE"),
                                     X509_EXTENSION_free);
    X509_add_ext(certificate, role.get(), -1);
    X509_set_pubkey(certificate, key);
    // The signature covers the fields set above, so it has to come after them.
    X509_sign(certificate, _key.get(), EVP_sha256());
    return pemOf(certificate, PEM_write_bio_X509);
}

} // namespace support
