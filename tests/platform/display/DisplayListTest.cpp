/*
 * Checks the display list without drawing: geometry through nested objects, hit tests, moves
 * between parents, stage events and disposal. Objects hang on a bare Stage, and watch() writes
 * their arrivals and departures to a log whose order the tests compare. Several tests change the
 * tree from inside an event listener, which the list has to survive while it is still passing that
 * event on.
 */
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "support/Expect.h"

namespace platform {
namespace {

struct DisplayListTest : testing::Test {
    void watch(DisplayObject& object, const std::string& name) {
        listeners += object.addEventListener(
            Event::ADDED_TO_STAGE, [this, name] { log += "+" + name; });
        listeners += object.addEventListener(Event::REMOVED_FROM_STAGE, [this, name] { log += "-" + name; });
    }

    std::string log;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 100);
    // Declared last and so destroyed first, which ends the listeners before the log they write to
    // is gone.
    Subscriptions listeners;
};

TEST_F(DisplayListTest, BoundsFollowPivotScaleAndRotationThroughTheAncestors) {
    const auto group = stage->add<Sprite>();
    group->setPosition(100, 50);
    group->setScale(2);
    const auto quad = group->add<Quad>(20, 10);
    quad->centerAt(5, 0);
    EXPECT_EQ(quad->bounds(), (Rectangle{-5, -5, 20, 10}));
    // The centre at 5, 0 puts the quad's corner at -5, -5. Doubled by the group and moved by 100,
    // 50, that is 90, 40, with a size of 40 by 20.
    EXPECT_EQ(quad->globalBounds(), (Rectangle{90, 40, 40, 20}));

    quad->setRotation(degreesToRadians(90));
    // After a quarter turn the height of 10 lies across, and the group's scale makes it 20. The
    // quad's own corner swings to 10, -10 in the group, which is 120, 30 on the stage.
    EXPECT_NEAR(group->width(), 20, 1e-9);
    EXPECT_NEAR((quad->localToGlobal({0, 0}) - Point{120, 30}).length(), 0, 1e-9);
    EXPECT_NEAR(quad->globalToLocal({120, 30}).length(), 0, 1e-9);
}

TEST_F(DisplayListTest, SizingKeepsAMirroringAndRecoversFromScaleZero) {
    const auto quad = stage->add<Quad>(20, 10);
    quad->setScale(-1, 0);
    // The height scale goes from 0 to 3 and the width follows in proportion, from -1 to -3. The
    // quad stays mirrored and reaches from -60 to 0.
    quad->scaleToHeight(30);
    EXPECT_EQ(quad->bounds(), (Rectangle{-60, 0, 60, 30}));
    quad->setWidth(10);
    EXPECT_EQ(quad->bounds(), (Rectangle{-10, 0, 10, 30}));

    const auto empty = stage->add<Sprite>();
    // An empty sprite has no width to divide by, so its scale stays at 1 and does not become
    // infinite.
    empty->scaleToWidth(10);
    EXPECT_EQ(empty->scaleX(), 1);
}

TEST_F(DisplayListTest, TheTopmostVisibleTouchableObjectIsHit) {
    const auto below = stage->add<Quad>(50, 50);
    const auto group = stage->add<Sprite>();
    const auto above = group->add<Quad>(50, 50);
    // Transparent objects still take touches; just hiding them or one of the other ways below lets
    // a touch through.
    above->setAlpha(0);
    EXPECT_EQ(stage->hitTest({10, 10}), above.get());
    EXPECT_EQ(stage->hitTest({60, 10}), stage.get());

    const std::vector<std::function<void(bool)>> waysOut{
        [&](bool out) { above->setVisible(!out); },
        [&](bool out) { group->setTouchable(!out); },
        [&](bool out) { above->setScale(out ? 0 : 1); },
        [&](bool out) {
            // Moved to begin at 20, the clip cuts off the point at 10.
            group->setClipRect(Rectangle{out ? 20.0 : 0.0, 0, 50, 50});
        },
    };
    for (const auto& setOut : waysOut) {
        setOut(true);
        EXPECT_EQ(stage->hitTest({10, 10}), below.get());
        // Undone before the next round, so that each way is tested by itself.
        setOut(false);
    }
}

TEST_F(DisplayListTest, AddingMovesAChildAndRefusesACycle) {
    const auto first = stage->add<Sprite>();
    const auto second = stage->add<Sprite>();
    // Adding a child once more moves it to the top.
    stage->addChild(first);
    EXPECT_EQ(stage->children(), (Sprite::Children{second, first}));
    first->addChild(second);
    EXPECT_EQ(stage->children(), (Sprite::Children{first}));
    EXPECT_ANY_THROW(second->addChild(first));
    // The stage has one child, so 2 is past the end. The refused calls must leave second where it
    // was, inside first.
    EXPECT_ANY_THROW(stage->addChildAt(second, 2));
    EXPECT_EQ(second->parent(), first.get());
}

TEST_F(DisplayListTest, StageEventsReachEveryDescendantOnce) {
    const auto scene = std::make_shared<Sprite>();
    const auto late = std::make_shared<Sprite>();
    watch(*scene, "scene");
    watch(*scene->add<Sprite>(), "early");
    watch(*late, "late");
    // Changes the children of scene while the event is still on its way to them.
    listeners += scene->addEventListener(Event::ADDED_TO_STAGE, [&] { scene->addChild(late); });

    stage->addChild(scene);
    // Late moves from scene to stage without leaving the stage, so it logs neither a departure nor
    // a second arrival, and the removal of scene no longer concerns it.
    stage->addChild(late);
    scene->removeFromParent();
    EXPECT_EQ(log, "+scene+late+early-scene-early");
    EXPECT_EQ(scene->stage(), nullptr);
}

TEST_F(DisplayListTest, ASceneMayBeDisposedWhileItReachesTheStage) {
    auto scene = std::make_shared<Sprite>();
    const std::weak_ptr<Sprite> child = scene->add<Sprite>();
    watch(*child.lock(), "child");
    // A raw pointer, as a shared one held by its own listener would keep the scene alive and child
    // would not expire.
    listeners += scene->addEventListener(Event::ADDED_TO_STAGE, [raw = scene.get()] { raw->dispose(); });

    // The test gives up its own reference here, so the stage has to keep the scene alive until the
    // event has been dealt with.
    stage->addChild(std::move(scene));
    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_EQ(log, "");
    EXPECT_TRUE(child.expired());
}

TEST_F(DisplayListTest, DisposalReachesTheChildrenButNotThoseThatLeft) {
    const auto group = stage->add<Sprite>();
    const auto kept = group->add<Sprite>()->add<Quad>(1, 1);
    const auto left = group->add<Quad>(1, 1);
    left->removeFromParent();
    group->dispose();
    // Kept is a grandchild, which shows that disposal goes down more than one level.
    EXPECT_TRUE(kept->isDisposed());
    EXPECT_FALSE(left->isDisposed());

    // The new parent dies at the end of this statement, and its child must not be left pointing at
    // it.
    std::make_shared<Sprite>()->addChild(left);
    EXPECT_EQ(left->parent(), nullptr);
}

} // namespace
} // namespace platform
