/*
 * Checks that settings reach the disk on flush and that an unreadable file does not block new
 * ones. Every open() reads the file afresh, so a second object sees only what the first has
 * flushed.
 */
#include "platform/storage/SharedObject.h"

#include "support/Expect.h"
#include "support/TempDirectory.h"
#include "support/TraceLog.h"

namespace platform {
namespace {

struct SharedObjectTest : testing::Test {
    SharedObject open() const { return {Directory(temp.path()), "settings"}; }

    support::TraceLog log;
    support::TempDirectory temp;
};

TEST_F(SharedObjectTest, KeepsWhatWasFlushed) {
    SharedObject store = open();
    store.set("volume", 0.25);
    store.set("removed", "x");
    store.remove("removed");
    store.flush();
    // Set after the flush and never written, so a newly opened object does not know it.
    store.set("late", true);

    EXPECT_EQ(open().get("volume"), Value(0.25));
    EXPECT_EQ(open().get("removed"), Value());
    EXPECT_EQ(open().get("late"), Value());
}

TEST_F(SharedObjectTest, MovesADamagedStoreAside) {
    for (const char* damaged : {"", "\x0A\x0B\x01\x09na", "\x03"}) {
        temp.write("settings.store", damaged);
        SharedObject store = open();
        store.set("name", "Ann");
        store.flush();

        // The bytes are set aside unchanged. Each round finds its own, so a newer damaged file
        // replaces the older one.
        EXPECT_EQ(temp.read("settings.store.damaged"), damaged);
        EXPECT_EQ(open().get("name"), Value("Ann"));
    }
}

} // namespace
} // namespace platform
