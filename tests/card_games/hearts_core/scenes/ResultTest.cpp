/*
 * Opens the result scene with a fixed ranking of five entries and checks which texts, pictures and
 * sounds come out as the test clock is advanced. The fixture starts the app once per test, and
 * open() swaps in a new scene, so a test can open several in a row while the log of played sounds
 * keeps growing.
 */
#include "card_games/hearts_core/scenes/Result.h"

#include "card_games/client_core/managers/SceneManager.h"
#include "card_games/hearts_core/widgets/ResultFlag.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace qrn::card_games::hearts_core {
namespace {

using Names = std::vector<std::string>;

struct ResultTest : testing::Test {
    ResultTest() { app.start(); }

    void open(const std::string& me) {
        ResultOptions options;
        // Ann and Bartholomew tie on rank 1, so rank 2 is left out and Dee follows with 3. The
        // entries are deliberately not sorted by rank.
        options.result = {
            {{"Cy", 4, 104}, {"Ann", 1, 30}, {"Nobody", 5, 0}, {"Bartholomew", 1, 30}, {"Dee", 3, 61}}, me};
        client_core::SceneManager::instance().transitionToClass<Result>(options);
    }
    Names sounds() { return app.host().audio().playedNames(); }

    support::TestApp app;
};

TEST_F(ResultTest, RaisesAFlagForEachPlayerInTheOrderOfTheRanks) {
    open("Dee");
    app.advance(3000);
    EXPECT_EQ(app.texts(), (Names{"30", "Ann", "30", "Bartholomew", "61", "Dee", "104", "Cy"}));
    EXPECT_EQ(app.visible<ResultFlag>().back()->x(), 842);
    // With two players on rank 1 and the next on 3, no flag for rank 2 may appear.
    EXPECT_FALSE(app.picture("result_scene/flag_2"));
    EXPECT_TRUE(app.picture("default"));
    EXPECT_EQ(sounds(), Names{"gameOver"});
}

TEST_F(ResultTest, CelebratesASharedFirstPlaceButNotOnceItHasGone) {
    open("Bartholomew");
    app.advance(1000);
    EXPECT_EQ(sounds(), (Names{"gameOverWin", "fireworksburst"}));

    open("Ann");
    app.advance(200);
    client_core::SceneManager::instance().transitionToClass<Result>();
    app.advance(3000);
    // The first two sounds belong to Bartholomew's scene. Ann's was replaced after 200 ms, before
    // her celebration began, and must add nothing later.
    EXPECT_EQ(sounds(), (Names{"gameOverWin", "fireworksburst", "gameOver"}));
}

TEST_F(ResultTest, KeepsAWideNameOnItsBanner) {
    ResultOptions options;
    options.result = {{{"WWWWWWWWWW", 1, 30}}, "Ann"};
    client_core::SceneManager::instance().transitionToClass<Result>(options);
    EXPECT_LT(app.visible<platform::TextField>().back()->textBounds().width,
              app.picture("shared/avatar_name_banner")->width());
}

TEST_F(ResultTest, LeadsToTheMenuAndToTheScores) {
    for (const auto& [button, scene] :
         {std::pair{"result_scene/menu", "MainMenu"}, {"result_scene/scores", "Scores"}}) {
        open("Ann");
        app.advance(300);
        app.tapPicture(button);
        EXPECT_EQ(app.sceneName(), scene);
    }
}

} // namespace

} // namespace qrn::card_games::hearts_core
