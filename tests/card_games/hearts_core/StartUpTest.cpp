/*
 * Starts the game in a simulated host and follows it through loading, through installations and
 * settings with damaged files, and through errors that nobody catches. Such an error takes one
 * path wherever it arises: an alert is shown, the error is recorded in storage, and the host exits
 * with code 1 two seconds later. Time is simulated, so the tests move it forward themselves and
 * can look just before and just after a deadline.
 */
#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/helpers/Timers.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "platform/controls/Alert.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/Error.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qrn::card_games::hearts_core {
namespace {

namespace fs = std::filesystem;
using client_core::Bootstrap;
using support::TestApp;

void breakTheGame() {
    throw platform::Error("It broke.", 42);
}

TEST(StartUp, ShowsItsProgressAndSurvivesAResize) {
    TestApp app;
    app.launch();
    ASSERT_TRUE(app.advanceUntil([&] { return app.sceneName() == "Loading"; }));
    EXPECT_TRUE(app.showsText("23%"));
    // The resize falls between two readings of the progress, so the scene has to go on showing it
    // at the new size.
    app.host().resize(1280, 720);
    ASSERT_TRUE(app.advanceUntil([&] { return app.showsText("85%"); }));
    app.settle();

    std::string steps;
    // The cut starts at the first space and keeps it, so "[loading] Theme" becomes " Theme;".
    for (const std::string& line : app.traceLog().lines())
        steps += line.starts_with("[loading]") ? line.substr(line.find(' ')) + ";" : "";
    EXPECT_EQ(steps, " Theme; Loading scene; Avatar Names; Atlases; Textures; Sounds; SWFs; LUAs;");
    EXPECT_TRUE(app.host().keepsAwake());
    EXPECT_EQ(app.host().frameRate(), 30);
}

TEST(StartUp, NamesAMissingOrDamagedFileAndExits) {
    enum Damage { CUT_SHORT, MISSING, MISSING_WITH_ITS_DESCRIPTION };
    const std::pair<const char*, Damage> cases[] = {
        {"assets/atlases/table.png", CUT_SHORT},
        {"assets/atlases/table.xml", MISSING},
        {"assets/atlases/table.png", MISSING_WITH_ITS_DESCRIPTION},
        {"assets/sounds/gameOver.wav", MISSING},
        {"assets/sounds/dealCard.wav", CUT_SHORT},
        {"assets/swfs/decks/v1.svg", CUT_SHORT},
    };
    for (const auto& [file, damage] : cases) {
        // Each case damages its own copy of the assets, found beside the running test program, so
        // that no damage carries over to the next case.
        const support::TempDirectory installed;
        fs::copy(fs::read_symlink("/proc/self/exe").parent_path() / "assets", installed.path("assets"),
                 fs::copy_options::recursive);
        // Read before the removal, because CUT_SHORT writes the first 30 bytes back. MISSING needs
        // no branch of its own, as the file is gone by then.
        const std::string content = installed.read(file);
        fs::remove(installed.path(file));
        if (damage == CUT_SHORT)
            installed.write(file, content.substr(0, 30));
        else if (damage == MISSING_WITH_ITS_DESCRIPTION)
            fs::remove(fs::path(installed.path(file)).replace_extension(".xml"));

        TestApp app({.applicationDirectory = installed.path()});
        app.allowUncaughtErrors();
        app.start();
        ASSERT_EQ(app.alertTitle(), "Ooops...") << file;
        // With the picture and its .xml both gone, the alert still has to name the picture.
        EXPECT_NE(app.alert()->message().find(file), std::string::npos) << app.alert()->message();
        app.advance(2000);
        EXPECT_EQ(app.host().exitCode(), 1);
    }
}

TEST(StartUp, GoesOnWithTheDefaultsWhenTheSettingsAreDamaged) {
    TestApp app;
    app.storage().write("settings.store", "\x0A\x0B nonsense");
    app.start();
    EXPECT_EQ(client_core::SettingsManager::fetch(client_core::setting::DIFFICULTY), 3);
    // The unreadable file is kept under another name, while the setting falls back to its default
    // of 3.
    EXPECT_TRUE(app.storage().exists("settings.store.damaged"));
}

TEST(UncaughtError, FromATimerATouchOrAFrameEndsTheGameAfterTwoSeconds) {
    struct BrokenAnimation : platform::Animatable {
        bool broke = false;
        bool isFinished() const override { return broke; }
        void advanceTime(double) override {
            // Set before the throw, since nothing after it would run; from then on the animation
            // counts as finished.
            broke = true;
            breakTheGame();
        }
    };
    const std::function<void(TestApp&)> causes[] = {
        [](TestApp&) { client_core::Timers::delayOnce(0, breakTheGame); },
        [](TestApp& app) {
            // Held in a named local so that the subscription lasts until press() has run.
            const auto listener = Bootstrap::displayEngine().stage()->addEventListener(
                platform::TouchEvent::TOUCH, breakTheGame);
            app.host().press({5, 5});
        },
        [](TestApp&) { Bootstrap::displayEngine().juggler().add(std::make_shared<BrokenAnimation>()); },
    };
    for (const auto& cause : causes) {
        TestApp app;
        app.allowUncaughtErrors();
        app.startManagers();
        cause(app);
        ASSERT_TRUE(app.advanceUntil([&] { return app.alertTitle() == "Ooops..."; }));
        EXPECT_TRUE(app.alert()->message().starts_with(
            "We're sorry, but the game broke.\n\n\nErrorID: 42\nMessage: It broke.\nat "));
        EXPECT_NE(app.storage().read("exceptions.amf").find("It broke."), std::string::npos);

        app.advance(1000);
        // A second error, and one that is no exception object, comes halfway through the wait. It
        // replaces the message but must not restart the countdown: the game still runs at 1999 ms
        // and has ended at 2001.
        app.loop().post([] { throw 0; });
        app.advance(999);
        EXPECT_EQ(app.alert()->message(), "We're sorry, but the game broke.");
        EXPECT_FALSE(app.host().exitCode());
        app.advance(2);
        EXPECT_EQ(app.host().exitCode(), 1);
    }
}

} // namespace

} // namespace qrn::card_games::hearts_core
