/*
 * Opens scenes through SceneManager and checks what is left on the display and which scene is
 * current afterwards. Probe is a scene that takes its name and a hook for its setup from its
 * options, so a test can act in the middle of construction. Because the manager keeps the class
 * and options, it can build the scene anew on a resize. The remaining tests cover fading shades,
 * modal popups and the back key.
 */
#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/managers/SceneManager.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Quad.h"
#include "support/Expect.h"
#include "support/TestApp.h"

namespace qrn::card_games::client_core {
namespace {

struct ProbeOptions : SceneOptions {
    std::string name;
    std::function<void()> duringSetup;
};

class Probe : public Scene {
public:
    using Options = ProbeOptions;
    using Scene::showPopup;

    explicit Probe(const ProbeOptions& opts) : Scene(opts), _options(opts) {}

    std::string trackingName() const override { return _options.name; }
    bool handleBackButton() override { return _options.name == "keeps the back key"; }

private:
    void setup() override {
        // The base setup comes first, so the hook and the background colour find the layers in
        // place.
        Scene::setup();
        if (_options.duringSetup)
            _options.duringSetup();
        // Runs even if the hook has just opened another scene, so a scene being left must stay
        // usable until its setup returns.
        getLayer(0).setBackgroundColor(0x008000);
    }

    ProbeOptions _options;
};

class SceneTest : public testing::Test {
protected:
    SceneTest() { app.startManagers(); }

    static void open(const ProbeOptions& options) {
        SceneManager::instance().transitionToClass<Probe>(options);
    }
    // One child of the root is the scene itself, and whatever else is there counts as a shade.
    static int shadeCount() { return Bootstrap::displayEngine().root()->numChildren() - 1; }

    support::TestApp app;
};

TEST_F(SceneTest, EveryShadeGoesHoweverTransitionsFollowEachOther) {
    open({{.effect = SceneOptions::TRANSITION_INSTANT}, "instant"});
    EXPECT_EQ(shadeCount(), 0);

    open({{}, "first"});
    const std::weak_ptr first = app.scene<Probe>();
    open({{}, "in the same turn"});
    // The replaced scene is released within the same turn, though the shades of both transitions
    // are still fading.
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(shadeCount(), 2);

    app.advance(100);
    open({{}, "during the fade"});
    // 300 ms after the first two transitions their shades are gone. The third began 100 ms later,
    // so its shade needs another 100 ms.
    app.advance(200);
    EXPECT_EQ(shadeCount(), 1);
    app.advance(100);
    EXPECT_EQ(shadeCount(), 0);
}

TEST_F(SceneTest, AnUnknownEffectChangesNothing) {
    open({{}, "old"});
    EXPECT_EQ(support::errorOf([] {
                  open({{.effect = "wipe"}, "new"});
              }),
              "Unknown scene transition style: wipe");
    // A resize rebuilds the current scene from the remembered options. These must still be the old
    // ones, so the effect has to be checked before anything is stored.
    app.host().resize(1280, 720);
    EXPECT_EQ(app.sceneName(), "old");
}

TEST_F(SceneTest, ASceneMayLeaveDuringItsOwnSetup) {
    open({{}, "passing through", [] { open({{}, "target"}); }});
    app.waitForScene("target");
    EXPECT_EQ(shadeCount(), 0);
}

TEST_F(SceneTest, AResizeRebuildsTheSceneOnceWithItsOptions) {
    int builds = 0;
    open({{.layerCount = 5}, "probe", [&] { ++builds; }});
    app.host().resize(1280, 720);
    // One build comes from opening and one from the resize; the layer count of 5 has to carry over
    // to the second.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(app.scene<Probe>()->numChildren(), 6);
    EXPECT_EQ(app.scene<Probe>()->width(), 1280);
}

TEST_F(SceneTest, AModalPopupTakesEveryTouchUntilItCloses) {
    open({{.effect = SceneOptions::TRANSITION_INSTANT}, "probe"});
    const auto scene = app.scene<Probe>();
    // This stays valid to the end of the test because nothing rebuilds the scene in between.
    const auto* background = scene->hitTest({500, 500});
    const auto popup = std::make_shared<platform::Quad>(10, 10);

    scene->showPopup(popup, true);
    // The point hit the background before, so something above it must now take the touch.
    EXPECT_NE(scene->hitTest({500, 500}), background);
    // The popup only announces that it is closing. The scene has to respond by freeing the
    // background and disposing of the popup.
    popup->dispatchEvent(platform::Event(platform::Event::CLOSE));
    EXPECT_EQ(scene->hitTest({500, 500}), background);
    EXPECT_TRUE(popup->isDisposed());
}

TEST_F(SceneTest, TheBackKeyReachesTheHostOnlyWhenTheSceneLeavesIt) {
    open({{}, "keeps the back key"});
    app.host().pressBack();
    // The first scene reports the key as handled, so the app stays active. The second does not,
    // and the host leaves the app.
    EXPECT_TRUE(app.host().isActive());
    open({{}, "other"});
    app.host().pressBack();
    EXPECT_FALSE(app.host().isActive());
}

} // namespace

} // namespace qrn::card_games::client_core
