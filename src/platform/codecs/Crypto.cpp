/*
 * Draws random bytes, hashes, and seals messages with OpenSSL. A Cipher serves one message: it is
 * constructed with key and nonce, transforms the input once and is then finished in the way of its
 * direction. seal() joins nonce, cipher text and tag, and unseal() cuts them apart again,
 * returning the plain text only after the tag has matched. Failing OpenSSL calls mostly throw
 * through check(), while a tag that does not match is an ordinary empty result.
 */
#include "platform/codecs/Crypto.h"

#include "platform/runtime/Error.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>

namespace platform::crypto {
namespace {

// Sealed bytes are the nonce, the cipher text and the tag, in this order.
constexpr std::size_t NONCE_SIZE = 12;
constexpr std::size_t TAG_SIZE = 16;

const unsigned char* in(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void check(bool succeeded) {
    if (!succeeded)
        throw Error("A cryptographic operation failed.");
}

// One pass of AES-256-GCM over one message.
class Cipher {
public:
    // The numbers are those that EVP_CipherInit_ex() takes for its direction.
    enum Direction { DECRYPT = 0, ENCRYPT = 1 };

    Cipher(std::string_view key, std::string_view nonce, Direction direction) {
        // OpenSSL gets a bare pointer and reads 32 bytes from it, so the size is checked here. The
        // nonce has GCM's default size and needs no setting.
        check(_context && key.size() == KEY_SIZE);
        check(EVP_CipherInit_ex(_context.get(), EVP_aes_256_gcm(), nullptr, in(key), in(nonce), direction) ==
              1);
    }

    // GCM does not pad, so the output is as long as the input. When decrypting, it is unverified
    // until finishDecrypting() returns true.
    std::string transform(std::string_view input) {
        std::string output(input.size(), '\0');
        int size = static_cast<int>(input.size());
        // An empty message skips the call and still gets its tag; sealed, it has 12 + 16 = 28
        // bytes, the least that unseal() accepts.
        check(input.empty() || EVP_CipherUpdate(_context.get(), out(output), &size, in(input), size) == 1);
        return output;
    }

    std::string finishEncrypting() {
        std::string tag(TAG_SIZE, '\0');
        // The tag exists only once the cipher is finished.
        check(finish() && EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_GCM_GET_TAG, TAG_SIZE, out(tag)) == 1);
        return tag;
    }

    bool finishDecrypting(std::string tag) {
        // The expected tag must be set first, because finishing compares against it.
        return EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_GCM_SET_TAG, TAG_SIZE, out(tag)) == 1 && finish();
    }

private:
    bool finish() {
        unsigned char rest[EVP_MAX_BLOCK_LENGTH];
        int size = 0;
        return EVP_CipherFinal_ex(_context.get(), rest, &size) == 1;
    }

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> _context{EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free};
};

} // namespace

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    check(RAND_bytes(out(bytes), static_cast<int>(count)) == 1);
    return bytes;
}

std::string sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    check(SHA256(in(bytes), bytes.size(), out(digest)) != nullptr);
    return digest;
}

std::string seal(std::string_view key, std::string_view plain) {
    std::string sealed = randomBytes(NONCE_SIZE);
    // The constructor uses the nonce at once and keeps no view of it, so the string may grow
    // afterwards.
    Cipher cipher(key, sealed, Cipher::ENCRYPT);
    sealed += cipher.transform(plain);
    sealed += cipher.finishEncrypting();
    return sealed;
}

std::optional<std::string> unseal(std::string_view key, std::string_view sealed) {
    // The size check also keeps the subtractions below from wrapping around.
    if (key.size() != KEY_SIZE || sealed.size() < NONCE_SIZE + TAG_SIZE)
        return std::nullopt;
    Cipher cipher(key, sealed.substr(0, NONCE_SIZE), Cipher::DECRYPT);
    std::string plain = cipher.transform(sealed.substr(NONCE_SIZE, sealed.size() - NONCE_SIZE - TAG_SIZE));
    if (!cipher.finishDecrypting(std::string(sealed.substr(sealed.size() - TAG_SIZE))))
        return std::nullopt;
    return plain;
}

} // namespace platform::crypto
