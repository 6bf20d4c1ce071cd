/*
 * Checks that secrets survive restarts, a locked or exchanged keyring, and damaged files. Each
 * step opens a new store on the same directory, so what it reads comes from disk and not from
 * memory. A fake keyring is opened, closed or swapped between the steps, which decides which vault
 * the next store can unlock.
 */
#include "platform/storage/ProtectedStore.h"

#include "platform/codecs/Crypto.h"
#include "platform/storage/Keyring.h"
#include "support/TempDirectory.h"
#include "support/TraceLog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace platform {
namespace {

using Names = std::vector<std::string>;

// Can be closed without losing its key, as a locked keyring would be. Counting the questions shows
// whether a store asked at all.
struct FakeKeyring : Keyring {
    std::optional<std::string> findKey() override {
        ++timesAsked;
        return isOpen ? key : std::nullopt;
    }

    std::optional<std::string> findOrMakeKey() override {
        // A key is made once and only while open. A closed keyring falls through to findKey() and
        // gives nothing.
        if (isOpen && !key)
            key = crypto::randomBytes(crypto::KEY_SIZE);
        return findKey();
    }

    std::optional<std::string> key;
    bool isOpen = true;
    int timesAsked = 0;
};

struct ProtectedStoreTest : testing::Test {
    // Makes a new store on each call, as a restart would. The keyring is passed by address, so
    // changes to it reach the next store.
    ProtectedStore open() { return ProtectedStore(directory, &keyring); }

    support::TraceLog log;
    support::TempDirectory temp;
    Directory directory{temp.path()};
    FakeKeyring keyring;
};

TEST_F(ProtectedStoreTest, WithoutAKeyringItsFilesAreEncryptedAndOwnerOnly) {
    ProtectedStore(directory).set("token", "open sesame");
    EXPECT_EQ(ProtectedStore(directory).get("token"), "open sesame");

    for (const std::string& name : directory.list("protected")) {
        // The keyword is needed because the function stat has the same name as the struct.
        struct stat status {};
        stat(directory.pathOf("protected/" + name).c_str(), &status);
        // The lower nine bits are the permissions: read and write for the owner, nothing for
        // others.
        EXPECT_EQ(status.st_mode & 0777, 0600) << name;
        EXPECT_EQ(directory.read("protected/" + name).find("sesame"), std::string::npos);
    }

    ProtectedStore(directory).remove("token");
    EXPECT_EQ(ProtectedStore(directory).get("token"), std::nullopt);
}

TEST_F(ProtectedStoreTest, AFirstStartDoesNotWaitForTheKeyring) {
    EXPECT_FALSE(open().isLocked());
    // With nothing stored yet there is nothing to unlock, so the keyring is left alone.
    EXPECT_EQ(keyring.timesAsked, 0);
}

TEST_F(ProtectedStoreTest, MovesUnderTheKeyringOnceOneAnswers) {
    keyring.isOpen = false;
    open().set("token", "mine");

    keyring.isOpen = true;
    // The first store to find the keyring open takes over the secret kept locally. Afterwards only
    // the keyring's vault is left, and the second reading comes from there.
    EXPECT_EQ(open().get("token"), "mine");
    EXPECT_EQ(directory.list("protected"), Names{"keyring.vault"});
    EXPECT_EQ(open().get("token"), "mine");
}

TEST_F(ProtectedStoreTest, AKeyringThatIsLockedOrIsAnotherNeverCostsTheSecret) {
    open().set("token", "mine");
    // A copy that includes the key, to be put back at the end.
    const FakeKeyring original = keyring;

    keyring.isOpen = false;
    EXPECT_TRUE(open().isLocked());
    EXPECT_EQ(open().get("token"), std::nullopt);
    // While locked, a new value is kept apart from the locked one and can be read back, but must
    // not overwrite it.
    open().set("token", "stand-in");
    EXPECT_EQ(open().get("token"), "stand-in");

    // A keyring without the old key makes a different one, which cannot open the existing vault.
    // That vault has to be kept all the same.
    keyring = FakeKeyring();
    open().set("token", "another stand-in");

    keyring = original;
    EXPECT_FALSE(open().isLocked());
    EXPECT_EQ(open().get("token"), "mine");
}

TEST_F(ProtectedStoreTest, StartsAfreshAfterDamage) {
    // Damages the data and then its key. Either way the old secret is lost, but the store must
    // accept new ones and keep them.
    for (const char* file : {"protected/local.vault", "protected/local.key"}) {
        ProtectedStore(directory).set("token", "old");
        directory.write(file, "damaged");

        ProtectedStore store(directory);
        EXPECT_EQ(store.get("token"), std::nullopt);
        store.set("token", "new");
        EXPECT_EQ(ProtectedStore(directory).get("token"), "new");
    }
}

} // namespace
} // namespace platform
