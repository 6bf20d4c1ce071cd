/*
 * Checks how events travel up a chain of parents and what happens when handlers change that chain
 * while it is in use. Small nodes stand in for display objects: each names its parent, so a
 * bubbling event climbs from the leaf to the root. Subscriptions hold the listeners in place, and
 * cancelling one ends its calls. The last test covers callbacks tied to the life of their owner.
 */
#include "platform/runtime/EventDispatcher.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The least that a tree of display objects is: parents own children.
struct Node : EventDispatcher {
    // Not owning: the parent already holds the child, and a second strong link would keep both
    // alive forever.
    Node* parent = nullptr;
    std::shared_ptr<Node> child;
    std::string heard;

    // Tells the dispatcher where a bubbling event goes next. Null ends the climb.
    EventDispatcher* eventParent() const override { return parent; }
    void hear(Event& event) { heard += event.type(); }

    Node& grow() {
        child = std::make_shared<Node>();
        child->parent = this;
        return *child;
    }

    // Takes the child out before disposing of it, so the node no longer refers to it by then. The
    // temporary keeps the child in memory until its own dispose() has returned.
    void onDispose() override {
        if (child)
            std::exchange(child, nullptr)->dispose();
        EventDispatcher::onDispose();
    }
};

TEST(EventDispatcher, BubblesUntilStopped) {
    const auto root = std::make_shared<Node>();
    Node& middle = root->grow();
    Node& leaf = middle.grow();
    const auto atRoot = root->addEventListener(Event::TRIGGERED, root.get(), &Node::hear);

    // Without BUBBLES the event stays at the leaf, and the root hears nothing.
    leaf.dispatchEvent(Event(Event::TRIGGERED));
    EXPECT_EQ(root->heard, "");
    leaf.dispatchEvent(Event(Event::TRIGGERED, Event::BUBBLES));
    EXPECT_EQ(root->heard, "triggered");

    const auto stopper = middle.addEventListener(Event::TRIGGERED, [&](Event& event) {
        EXPECT_EQ(event.target(), &leaf);
        EXPECT_EQ(event.currentTarget(), &middle);
        event.stopPropagation();
    });
    // Registered on the same node after the stopper and still called: stopping propagation spares
    // the parents, not the remaining listeners of the current node.
    const auto afterStopper = middle.addEventListener(Event::TRIGGERED, &middle, &Node::hear);
    leaf.dispatchEvent(Event(Event::TRIGGERED, Event::BUBBLES));
    EXPECT_EQ(middle.heard, "triggered");
    EXPECT_EQ(root->heard, "triggered");
}

TEST(EventDispatcher, ChangesDuringADispatch) {
    Node source;
    std::string calls;
    // Declared ahead, because the first handler assigns or cancels all three while it runs.
    Subscription first;
    Subscription second;
    Subscription added;
    first = source.addEventListener(
        Event::CHANGE,
        [&] {
            // Cancels the handler that is running. Its captures are used further down, so they
            // must outlive the cancellation.
            first.cancel();
            // The second listener has not had its turn yet and now must not get one. The added one
            // joins only with the next dispatch, which gives "first added ".
            second.cancel();
            added = source.addEventListener(
                Event::CHANGE, [&] { calls += "added "; });
            calls += "first ";
        });
    second = source.addEventListener(Event::CHANGE, [&] { calls += "second "; });

    source.dispatchEvent(Event(Event::CHANGE));
    EXPECT_EQ(calls, "first ");
    source.dispatchEvent(Event(Event::CHANGE));
    EXPECT_EQ(calls, "first added ");
}

TEST(EventDispatcher, AHandlerMayDisposeItsDispatcherAndEveryParent) {
    auto root = std::make_shared<Node>();
    Node& middle = root->grow();
    Node& leaf = middle.grow();
    // Watches the middle node without keeping it alive.
    const std::weak_ptr watch = root->child;
    Subscriptions subscriptions;
    subscriptions += leaf.addEventListener(
        Event::TRIGGERED,
        [&] {
            // Gives up the last outside owner of the tree in the middle of a dispatch. The next
            // line still writes to a node, so the dispatch itself has to hold the chain until it
            // is over.
            std::exchange(root, nullptr)->dispose();
            middle.heard = "still in memory";
        });
    subscriptions += leaf.addEventListener(
        Event::TRIGGERED, [] { FAIL(); });
    // After disposal neither the leaf's second listener nor the root's may run, although both were
    // registered in time.
    subscriptions += root->addEventListener(Event::TRIGGERED, [] { FAIL(); });

    leaf.dispatchEvent(Event(Event::TRIGGERED, Event::BUBBLES));
    // Once the dispatch is over, nothing holds the nodes any more.
    EXPECT_TRUE(watch.expired());
}

TEST(Disposable, WeakCallbacksEndWithTheirOwner) {
    int calls = 0;
    const auto count = [&](int step) { calls += step; };
    const auto disposed = std::make_shared<Node>();
    auto dropped = std::make_shared<Node>();
    const auto ofDisposed = disposed->weakly(count);
    const auto ofDropped = dropped->weakly(count);
    ofDisposed(1);
    ofDropped(1);

    // Two ways for an owner to end: one is disposed of but stays in memory, the other is freed.
    disposed->dispose();
    dropped.reset();
    ofDisposed(10);
    ofDropped(10);
    // A callback made after the disposal is dead from the start. Only the two early calls count, 1
    // + 1 = 2, where each late one would add 10.
    disposed->weakly(count)(10);
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace platform
