/*
 * Exercises a queue that runs its tasks one after another, each starting only when the one before
 * has reported completion. Tasks that use the timer leave a loop turn between them, while the
 * others follow on directly in the same call. The fixture turns the course of events into a
 * string: a task adds its name, a completion adds the count at that moment, and the finish adds a
 * dot.
 */
#include "card_games/client_core/runners/OrderedRunner.h"

#include "support/TestLoop.h"

#include <gtest/gtest.h>

namespace qrn::card_games::client_core {
namespace {

class OrderedRunnerTest : public testing::Test {
protected:
    OrderedRunnerTest() {
        subscriptions += runner->addEventListener(
            RunnerEvent::TASK_COMPLETED, [this] { log += std::to_string(runner->completedCount()); });
        subscriptions += runner->addEventListener(RunnerEvent::FINISHED, [this] { log += "."; });
    }

    // The task completes inside its own call, so a runner without the timer gets through its whole
    // queue before run returns.
    void add(const char* name, bool withTimer = true) {
        const auto work = [this, name](const auto& task) {
            log += name;
            task->completed();
        };
        runner->add(std::make_shared<Task>(work, name, withTimer));
    }

    support::TestLoop test;
    std::shared_ptr<OrderedRunner> runner = std::make_shared<OrderedRunner>();
    platform::Subscriptions subscriptions;
    std::string log;
};

TEST_F(OrderedRunnerTest, TakesOneTickPerTaskAndAnnouncesBeforeItCounts) {
    add("a");
    add("b");
    runner->run();
    // The first task needs no tick. Its completion is announced with 0, because the count goes up
    // only after the listeners have been called.
    EXPECT_EQ(log, "a0");
    add("c");
    // Each turn runs one task, and the finish takes a turn of its own after the last.
    for (const char* expected : {"a0b1", "a0b1c2", "a0b1c2."}) {
        test.turn();
        EXPECT_EQ(log, expected);
    }
    // Three tasks have run but the total is 2, as "c" was added after run.
    EXPECT_EQ(runner->totalCount(), 2);
}

TEST_F(OrderedRunnerTest, AFinishedRunnerStartsInsideAddAndChainsWithoutTheTimer) {
    add("a", false);
    add("b", false);
    runner->run();
    EXPECT_EQ(log, "a0b1.");
    // Adding to a finished runner starts it again without another run, and the count goes on from
    // 2 instead of returning to 0.
    add("c", false);
    EXPECT_EQ(log, "a0b1.c2.");
}

TEST_F(OrderedRunnerTest, WaitsForALateTaskAndCountsItOnce) {
    std::shared_ptr<Task> late;
    runner->addFunc([&](const auto& task) { late = task; });
    add("b");
    runner->run();
    test.advance(1000);
    EXPECT_EQ(log, "");

    // Clearing drops the waiting "b" but not the task under way. Its completion still counts,
    // once, and ends the run.
    runner->clear();
    late->completed();
    late->completed();
    test.settle();
    EXPECT_EQ(log, "0.");
}

TEST_F(OrderedRunnerTest, MayBeDroppedByItsOwnTask) {
    runner->addFunc([this](const auto& task) {
        subscriptions.clear();
        // The fixture's pointer is the last one the test holds, so completing the task must not
        // depend on the test keeping the runner alive.
        runner.reset();
        task->completed();
    });
    add("never");
    runner->run();
    test.settle();
    EXPECT_EQ(log, "");
}

// Whoever clears the runner and adds a task while one completes gets that task run, counted and finished
// once, before or after the timer tick that the completed task asked for.
TEST_F(OrderedRunnerTest, ATaskAddedAfterClearingIsTheOneThatGoesOn) {
    for (const bool withTimer : {true, false}) {
        SCOPED_TRACE(withTimer);
        log.clear();
        // The new runner lacks the listeners from the constructor, so the log shows only task
        // names and dots.
        runner = std::make_shared<OrderedRunner>();
        std::shared_ptr<Task> late;
        subscriptions += runner->addEventListener(
            RunnerEvent::TASK_COMPLETED,
            [&] {
                // Only the first completion clears and adds. Without this condition the late task
                // would be replaced when it completes, and the runner would not finish.
                if (!late) {
                    runner->clear();
                    runner->addFunc([&](const auto& task) { late = task; });
                }
            });
        subscriptions += runner->addEventListener(RunnerEvent::FINISHED, [this] { log += "."; });
        add("a", withTimer);
        runner->run();
        test.settle();
        ASSERT_EQ(log, "a");
        late->completed();
        test.settle();
        EXPECT_EQ(log, "a.");
        // The count covers "a" and the late task, so clearing the queue does not set it back.
        EXPECT_EQ(runner->completedCount(), 2);
    }
}

} // namespace

} // namespace qrn::card_games::client_core
