/*
 * Checks file storage below one root directory on the real file system. Writes must replace a file
 * as a whole or not at all, names must not lead out of the root, and deleting must leave alone
 * what a link points to. The tests provoke failures with system limits, links and oversized files,
 * then read or list the directory to see what is left.
 */
#include "platform/storage/Directory.h"

#include "platform/runtime/Error.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace platform {
namespace {

using Names = std::vector<std::string>;

struct DirectoryTest : testing::Test {
    support::TempDirectory temp;
    // The path does not exist yet, so the first write has to create every level of it.
    Directory storage{temp.path("data/game")};
};

TEST_F(DirectoryTest, WritingMakesTheDirectoriesAndReplacesTheFile) {
    // A missing directory lists as empty, while reading a missing file throws.
    EXPECT_EQ(storage.list("saves"), Names());
    EXPECT_THROW(storage.read("saves/game"), Error);

    storage.write("saves/game", "a long first text");
    const std::string bytes(200'000, '\0');
    storage.write("saves/game", bytes);

    EXPECT_EQ(storage.read("saves/game"), bytes);
    // The file's name is the only entry, so no temporary file stays behind after a write.
    EXPECT_EQ(storage.list("saves"), Names{"game"});
    EXPECT_THROW(storage.read("saves"), Error);
}

TEST_F(DirectoryTest, AWriteThatFailsHalfwayLeavesTheOldFile) {
    storage.write("game", "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Limits any file of this process to 1000 bytes, so writing 2000 fails partway, as on a full
    // disk.
    const rlimit fullDisk{1000, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error. Both settings hold for the whole process and are restored before
    // anything else is written.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_THROW(storage.write("game", std::string(2000, 'x')), Error);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(storage.read("game"), "old");
    EXPECT_EQ(storage.list(""), Names{"game"});
}

TEST_F(DirectoryTest, TwoWritersOfOneFileNeverMixTheirBytes) {
    constexpr std::size_t SIZE = 100'000;
    // Each thread writes only its own letter but may read the other's. Either is fine as long as
    // all 100,000 bytes are the same.
    const auto keepWriting = [this](char letter) {
        for (int round = 0; round < 40; ++round) {
            ASSERT_NO_THROW(storage.write("game", std::string(SIZE, letter)));
            const std::string found = storage.read("game");
            ASSERT_TRUE(found == std::string(SIZE, 'a') || found == std::string(SIZE, 'b'));
        }
    };
    // Runs beside the loop in this thread and is joined at the end of the test.
    const std::jthread other(keepWriting, 'a');
    keepWriting('b');
}

TEST_F(DirectoryTest, RefusesNamesThatLeadOut) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte in the last name. A system call would stop there and see
    // just "..".
    for (const std::string& name : {"/etc/x"s, ".."s, "../x"s, "a/../../x"s, "..\0x"s})
        EXPECT_THROW(storage.pathOf(name), Error) << name;
    // Dots within a longer name are harmless: only a whole part that is ".." climbs.
    EXPECT_NO_THROW(storage.pathOf("a..b/..c"));
    // The empty name stands for the root itself, which must not be removed.
    EXPECT_THROW(storage.remove(""), Error);
}

TEST_F(DirectoryTest, DeletingNeverFollowsALink) {
    temp.write("photos/precious", "");
    for (const char* name : {"saves/1.0/game", "saves/2.0/game", "saves/stray"})
        storage.write(name, "");
    // Links to the outside folder sit inside a directory to be deleted, beside the one to be kept,
    // and at the top.
    for (const char* link : {"saves/1.0/link", "saves/link", "link"})
        ASSERT_EQ(symlink(temp.path("photos").c_str(), storage.pathOf(link).c_str()), 0);

    storage.removeAllBut("saves", "2.0");
    // Here the directory to be cleared is itself a link, and following it would empty the photos.
    storage.removeAllBut("link", "2.0");
    storage.removeAllBut("missing", "2.0");
    // With the slash at the end, the system would resolve the link to its target. Only the link
    // may go.
    storage.remove("link/");
    storage.remove("missing");

    EXPECT_EQ(storage.list(""), Names{"saves"});
    EXPECT_EQ(storage.list("saves"), Names{"2.0"});
    EXPECT_TRUE(storage.exists("saves/2.0/game"));
    EXPECT_TRUE(temp.exists("photos/precious"));
}

TEST_F(DirectoryTest, WhatCannotBeAStoredFileIsSetAsideUnreadAndKept) {
    storage.write("fits", std::string(100, 'x'));
    storage.write("over", std::string(101, 'x'));
    storage.write("sparse", "");
    // Stretches the file to 3 GiB without writing any data, so it has to be turned away by its
    // size before it is read into memory.
    ASSERT_EQ(truncate(storage.pathOf("sparse").c_str(), off_t{3} << 30), 0);
    storage.write("folder/photo", "precious");

    // The limit is inclusive: 100 bytes are read, 101 are set aside.
    EXPECT_EQ(storage.readStored("fits", 100), std::string(100, 'x'));
    EXPECT_EQ(storage.readStored("missing", 100), std::nullopt);
    for (const std::string name : {"over", "sparse", "folder"}) {
        EXPECT_EQ(storage.readStored(name, 100), std::nullopt) << name;
        EXPECT_FALSE(storage.exists(name)) << name;
        EXPECT_TRUE(storage.exists(name + ".damaged")) << name;
    }
    EXPECT_EQ(storage.read("over.damaged"), std::string(101, 'x'));

    // A folder with content is not deleted. remove() throws, tryRemove() keeps quiet, and both
    // leave the photo where it was.
    EXPECT_THROW(storage.remove("folder.damaged"), Error);
    storage.tryRemove("folder.damaged");
    EXPECT_EQ(storage.read("folder.damaged/photo"), "precious");
}

} // namespace
} // namespace platform
