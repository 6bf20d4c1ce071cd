/*
 * Checks the hash against a known digest, and that a seal opens only with its own key and
 * unchanged.
 */
#include "platform/codecs/Crypto.h"

#include "platform/codecs/Encoding.h"

#include <gtest/gtest.h>

namespace platform::crypto {
namespace {

TEST(Crypto, Sha256) {
    EXPECT_EQ(encoding::toHex(sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Crypto, ASealOpensOnlyUnchangedAndWithItsKey) {
    const std::string key = randomBytes(KEY_SIZE);
    const std::string sealed = seal(key, "secret");
    EXPECT_EQ(unseal(key, sealed), "secret");
    EXPECT_EQ(unseal(key, seal(key, "")), "");
    // The same key and text must not give the same seal twice.
    EXPECT_NE(seal(key, "secret"), sealed);

    EXPECT_EQ(unseal(randomBytes(KEY_SIZE), sealed), std::nullopt);
    // Each byte in turn gets one bit flipped, and each shorter length is tried, down to nothing.
    for (std::size_t at = 0; at < sealed.size(); ++at) {
        std::string changed = sealed;
        changed[at] ^= 1;
        EXPECT_EQ(unseal(key, changed), std::nullopt);
        EXPECT_EQ(unseal(key, sealed.substr(0, at)), std::nullopt);
    }
}

} // namespace
} // namespace platform::crypto
