#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct x509_st;
struct x509_store_st;

namespace server {

// An X.509 certificate that came from outside, and is worth nothing until an Authority vouches for it.
class Certificate {
public:
    // Takes DER or PEM; nothing for anything else.
    static std::optional<Certificate> parse(std::string_view bytes);

    // Whether this is the certificate's RSA signature (PKCS #1 v1.5) over the message's SHA-256.
    bool hasSigned(std::string_view message, std::string_view signature) const;

private:
    friend class Authority;

    explicit Certificate(x509_st* certificate);

    std::shared_ptr<x509_st> _certificate;
};

// The certificates that the operator trusts to issue others. Each counts by itself, be it a root or not.
class Authority {
public:
    // Throws an Error when the PEM file cannot be read or holds no certificate.
    explicit Authority(const std::string& file);

    // Whether the certificate was issued by the authority and is valid at that time.
    bool vouchesFor(const Certificate& certificate, double now) const;

private:
    std::shared_ptr<x509_store_st> _store;
};

} // namespace server
