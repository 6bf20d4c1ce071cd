#pragma once

#include <memory>
#include <string>

struct evp_pkey_st;

namespace platform {

// An RSA key that signs messages and issues certificates. Keys and certificates are PEM, and whatever fails
// throws an Error.
class SigningKey {
public:
    // A new key; the name goes into the certificates that it issues.
    explicit SigningKey(std::string name, std::size_t bits = 2048);
    // One that `privateKey` gave earlier.
    SigningKey(std::string name, const std::string& privateKey);

    std::string publicKey() const;
    // Not encrypted.
    std::string privateKey() const;

    // PKCS #1 v1.5 over the message's SHA-256.
    std::string sign(const std::string& message) const;

    // As an authority, signed by itself.
    std::string ownCertificate() const;
    // For somebody else's public key, valid until that many seconds after the epoch.
    std::string issueCertificate(const std::string& publicKey, double validUntil = FAR_FUTURE) const;

private:
    static constexpr double FAR_FUTURE = 4e9;

    std::string certify(evp_pkey_st* key, const std::string& subject, double validUntil) const;

    std::string _name;
    std::shared_ptr<evp_pkey_st> _key;
};

} // namespace platform
