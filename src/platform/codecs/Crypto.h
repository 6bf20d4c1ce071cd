#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The little cryptography that the game needs. Bytes are held in a std::string.
namespace platform::crypto {

constexpr std::size_t KEY_SIZE = 32;

// From the system's cryptographic source, which no seed affects.
std::string randomBytes(std::size_t count);

std::string sha256(std::string_view bytes);

// Encrypts and authenticates with AES-256-GCM under a fresh nonce. The key has KEY_SIZE bytes.
std::string seal(std::string_view key, std::string_view plain);
// Nothing when the key is another one or the sealed bytes were changed.
std::optional<std::string> unseal(std::string_view key, std::string_view sealed);

} // namespace platform::crypto
