/*
 * Tests the life of a resource, meaning an operation that runs once and reports success or
 * failure, and the file reader and writer built on it. A ResourceTracker creates, runs and owns
 * the operations, and disposes of them when they complete or when it is destroyed itself. Probe
 * leaves its outcome to the test and logs events and callbacks into one string, which makes their
 * order visible. The file tests use real operations, whose result is ready as soon as run returns.
 */
#include "card_games/client_core/resources/FileReader.h"
#include "card_games/client_core/resources/FileWriter.h"
#include "card_games/client_core/resources/ResourceTracker.h"
#include "support/Expect.h"
#include "support/TestApp.h"

namespace qrn::card_games::client_core {
namespace {

using platform::Value;

// An operation whose outcome the test reports, and which writes down all that happens to it.
class Probe : public ResourceOf<int> {
public:
    // The log is captured by reference and has to outlive the probe.
    explicit Probe(std::string& log)
        : ResourceOf({[&log](auto&) { log += "onSuccess "; }, [&log](auto&) { log += "onFailure "; }}) {
        for (const auto type : {ResourceEvent::SUCCESS, ResourceEvent::FAILURE, ResourceEvent::COMPLETED,
                                ResourceEvent::DISPOSED})
            addEventListener(
                type, [&log, type] { log.append(type.name.substr(type.name.rfind('_') + 1)) += " "; })
                .detach();
    }

    using ResourceOf::failure;
    using ResourceOf::success;
};

TEST(Resource, ReportsInOrderAndIsDisposedByItsTracker) {
    std::string log;
    ResourceTracker tracker;
    const auto probe = tracker.run<Probe>(log);
    probe->success(7);
    EXPECT_EQ(log, "success onSuccess completed disposed ");
    // The tracker has already let go of the probe, but the returned pointer keeps the object and
    // its result alive.
    EXPECT_EQ(probe->result(), 7);
    EXPECT_EQ(support::errorOf([&] { probe->run(); }), "Service object has already run.");
}

TEST(Resource, FailsOnlyOnce) {
    std::string log;
    Probe probe(log);
    probe.failure();
    probe.failure();
    // The second failure adds nothing. Without a tracker there is no "disposed" either.
    EXPECT_EQ(log, "failure onFailure completed ");
}

TEST(Resource, ACallbackMayEndTheTrackerAndThenNothingMoreIsReported) {
    std::string log;
    auto tracker = std::make_unique<ResourceTracker>();
    // Only the tracker owns the first probe, so the reference must not be used once the callback
    // has ended the tracker. The second is held by a pointer because it is called afterwards.
    Probe& first = *tracker->run<Probe>(log);
    const auto second = tracker->run<Probe>(log);
    first.opts().onSuccess = [&](auto&) { tracker.reset(); };

    first.success(1);
    second->success(2);
    second->failure();
    // The tracker disposes of both probes inside the first one's callback. "completed" is then no
    // longer reported, and the later calls on the second probe stay silent.
    EXPECT_EQ(log, "success disposed disposed ");
}

TEST(FileResources, WriteAndReadBackBeforeRunReturns) {
    support::TestApp app;
    app.startManagers();
    ResourceTracker tracker;
    const std::pair<FileReader::Mode, Value> cases[] = {
        {FileReader::Mode::UTF, ""},
        {FileReader::Mode::BYTES, std::string("\0\xFF", 2)},
        {FileReader::Mode::OBJECT, Value::List{Value::Map{{"me", "Ann"}}}},
    };
    for (const auto& [mode, data] : cases) {
        // Neither folder exists before the first write, so the writer has to create them.
        EXPECT_TRUE(tracker.run<FileWriter>("new/folder/file", data)->result());
        EXPECT_EQ(tracker.run<FileReader>("new/folder/file", mode)->result(), data);
    }
}

TEST(FileResources, FailWithoutThrowingAndKeepWhatIsStored) {
    support::TestApp app;
    app.startManagers();
    app.storage().write("kept", "\x09\xFF");
    ResourceTracker tracker;

    EXPECT_FALSE(tracker.run<FileReader>("missing", FileReader::Mode::UTF)->result());
    EXPECT_FALSE(tracker.run<FileReader>("kept", FileReader::Mode::OBJECT)->result());
    EXPECT_FALSE(tracker.run<FileWriter>("kept", Value())->result());
    // A file named "kept" is in the way, so no folder of that name can be made.
    EXPECT_FALSE(tracker.run<FileWriter>("kept/below", "text")->result());
    // Two reads and two writes fail, but only one of each kind goes through the traced exception.
    EXPECT_EQ(app.traceLog().count("Caught exception while reading FileReader stream:"), 1);
    EXPECT_EQ(app.traceLog().count("Caught exception while writing FileWriter stream:"), 1);
    EXPECT_EQ(app.storage().read("kept"), "\x09\xFF");
}

} // namespace

} // namespace qrn::card_games::client_core
