/*
 * Loads card decks through the manager and checks the decks, the files cached for them and the
 * textures left in use. A deck is generated or read from a cache folder named after the app
 * version; shouldCache() tells the two apart, being true for a generated deck. choose() asks for a
 * style and waits for the single answer, while loadAgain() unloads first so that the answer has to
 * come from the cache or a new build. Tests damage the cache, resize the stage or interrupt a load
 * between these calls.
 */
#include "card_games/client_core/managers/DeckManager.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/decks/CardDisplayObject.h"
#include "card_games/client_core/decks/DeckBase.h"
#include "card_games/client_core/decks/GeneratedSwfDeckDefinition.h"
#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "platform/display/DisplayEngine.h"
#include "platform/graphics/Png.h"
#include "platform/storage/Directory.h"
#include "support/Expect.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace qrn::card_games::client_core {
namespace {

using namespace platform;

const std::string STANDARD = DeckManager::DEFAULT_DECK;
const std::string MORRIN = "deckMorrinSimplified/";

struct DeckManagerTest : testing::Test {
    DeckManagerTest() { app.startManagers(); }

    static DeckManager& decks() { return DeckManager::instance(); }
    static std::string folder() { return "saved_decks/" + Bootstrap::appVersion(); }
    static Directory cache() { return Directory(Bootstrap::storageDirectory().pathOf(folder())); }

    std::shared_ptr<DeckBase> choose(const std::string& style) {
        std::vector<std::shared_ptr<DeckBase>> answers;
        // The answer comes through the callback, once per request, and may be null when no deck
        // can be built. It must be the deck that the manager now calls current.
        decks().setCardStyle(style, [&](const auto& deck) { answers.push_back(deck); });
        app.settle();
        EXPECT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers.at(0), decks().currentDeck());
        return answers.at(0);
    }

    std::shared_ptr<DeckBase> loadAgain(const std::string& style) {
        // A loaded deck would simply be handed back, as choosing the same style twice shows, and
        // the cache would go untested.
        decks().unloadDeck(style);
        return choose(style);
    }

    support::TestApp app;
};

TEST_F(DeckManagerTest, AGeneratedDeckComesBackFromTheCacheWithTheSamePixels) {
    app.host().resize(2048, 1536);
    const auto generated = choose(STANDARD);
    EXPECT_EQ(std::pair(generated->cardWidth(), generated->cardHeight()), std::pair(306, 430));
    // The number in a file name follows the stage size: 323 here, 161 at 1024 by 768. The last
    // digit numbers the sheets, each with a picture and a description.
    EXPECT_EQ(cache().list("."), (std::vector<std::string>{"v1standard_323_0.png", "v1standard_323_0.xml",
                                                           "v1standard_323_1.png", "v1standard_323_1.xml"}));
    EXPECT_EQ(choose(STANDARD), generated);
    // The pictures are kept for comparison, because the deck is unloaded before the cached one is
    // read.
    const std::vector<Picture> sheets = generated->bitmapData();

    const auto cached = loadAgain(STANDARD);
    EXPECT_FALSE(cached->shouldCache());
    // Read from the cache, the cards measure one pixel more each way than when generated, although
    // the sheets are identical.
    EXPECT_EQ(std::pair(cached->cardWidth(), cached->cardHeight()), std::pair(307, 431));
    EXPECT_TRUE(cached->bitmapData() == sheets);
    EXPECT_NEAR(cached->getCard(DeckBase::BACK_INDEX)->height(), 431, 1e-9);
}

TEST_F(DeckManagerTest, ADamagedCacheIsGeneratedAndWrittenAnew) {
    app.host().resize(2048, 1536);
    choose(STANDARD);
    const std::string picture = "v1standard_323_1.png";
    const std::string description = "v1standard_323_1.xml";
    // Either file missing, a picture cut short, a valid picture of the wrong size, broken XML, and
    // sound XML that describes no cards.
    const std::function<void()> damages[]{
        [&] { cache().remove(description); },
        [&] { cache().remove(picture); },
        [&] { cache().write(picture, cache().read(picture).substr(0, 5000)); },
        [&] { cache().write(picture, png::encode(Picture(64, 64))); },
        [&] { cache().write(description, "<TextureAtlas><Sub"); },
        [&] { cache().write(description, "<TextureAtlas/>"); },
    };
    // Each round relies on the one before having written a good cache again; the check after the
    // loop confirms it for the last round.
    for (const auto& damage : damages) {
        app.traceLog().clear();
        damage();
        EXPECT_TRUE(loadAgain(STANDARD)->shouldCache());
        EXPECT_EQ(app.traceLog().count("Canceling loading cached deck."), 1);
    }
    EXPECT_FALSE(loadAgain(STANDARD)->shouldCache());
}

TEST_F(DeckManagerTest, ASheetFarLargerThanAnyIsNotRead) {
    app.host().resize(2048, 1536);
    choose(STANDARD);
    // Extending the file to 3 GiB needs no such amount of data, as only its length grows. The
    // off_t matters: 3 << 30 is 3221225472, too much for a 32-bit int.
    ASSERT_EQ(truncate(cache().pathOf("v1standard_323_1.png").c_str(), off_t{3} << 30), 0);
    EXPECT_TRUE(loadAgain(STANDARD)->shouldCache());
    EXPECT_TRUE(app.traceLog().contains("v1standard_323_1.png: it holds more than the"));
}

TEST_F(DeckManagerTest, TheCacheKeepsEachStyleAtTheSizeLastShownAndNothingElseOfIt) {
    choose(MORRIN);
    choose(STANDARD);
    const RenderStats before = DisplayEngine::current().stats();
    // This name begins like a sheet of the deck but ends differently, so tidying up must leave it
    // alone.
    cache().write("v1standard_161_0.png.old", "not ours");
    // The last size leads back to the 161 files. Those of the two larger sizes must be gone by
    // then, while the other style's files stay.
    for (const auto& [width, height] : {std::pair(1280, 960), std::pair(2048, 1536), std::pair(1024, 768)}) {
        app.host().resize(width, height);
        choose(STANDARD);
    }
    EXPECT_EQ(cache().list("."),
              (std::vector<std::string>{"morrinsimplified_161_0.png", "morrinsimplified_161_0.xml",
                                        "v1standard_161_0.png", "v1standard_161_0.png.old",
                                        "v1standard_161_0.xml"}));
    // Equal counts and bytes show that the sheets of the sizes in between were released.
    EXPECT_EQ(DisplayEngine::current().stats().textures, before.textures);
    EXPECT_EQ(DisplayEngine::current().stats().textureBytes, before.textureBytes);
}

TEST_F(DeckManagerTest, ACacheThatCannotBeWrittenDoesNotStopTheGame) {
    // A plain file under the folder's name makes it impossible to store anything below it, so the
    // deck must be delivered without its cache.
    Bootstrap::storageDirectory().write("saved_decks", "a file where the folder belongs");
    EXPECT_NE(choose(STANDARD)->getCard(0), nullptr);
}

TEST_F(DeckManagerTest, SwitchingStylesLeavesNothingBehind) {
    // A weak pointer does not keep the deck alive, so it shows whether the manager or anything
    // else still holds it.
    const std::weak_ptr<DeckBase> first = choose(STANDARD);
    const RenderStats before = DisplayEngine::current().stats();
    for (const DeckStyle& style : EMBEDDED_DECKS)
        choose(style.key);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(AssetManager::instance().getTexture(STANDARD + "card_0"), nullptr);
    EXPECT_FALSE(app.traceLog().contains("Sample not found"));

    // Returning to the first style makes the texture figures comparable with those taken before.
    choose(STANDARD);
    EXPECT_EQ(DisplayEngine::current().stats().textures, before.textures);
    EXPECT_EQ(DisplayEngine::current().stats().textureBytes, before.textureBytes);
}

TEST_F(DeckManagerTest, ALoadUnderWayServesEveryCallerAtTheLatestSize) {
    choose(STANDARD);
    decks().unloadDeck(STANDARD);
    std::vector<int> heights;
    const auto note = [&](const auto& deck) {
        // A deck that does not have exactly one sheet is noted as 0, so the comparison below
        // checks the sheet count as well as the height.
        heights.push_back(deck->bitmapData().size() == 1 ? deck->cardHeight() : 0);
    };
    decks().setCardStyle(STANDARD, note);
    EXPECT_EQ(decks().currentDeck(), nullptr);

    app.host().resize(1280, 960);
    // The second request arrives while the first is loading and after the resize. Both callers
    // must get the deck for the new size, 268 high, and each is called once.
    decks().setCardStyle(STANDARD, note);
    app.settle();
    EXPECT_EQ(heights, (std::vector{268, 268}));
}

TEST_F(DeckManagerTest, AStyleThatCannotBeBuiltGivesTheStandardDeck) {
    // This style is registered but its asset cannot be built, so the standard deck steps in. An
    // unregistered key, by contrast, makes loadDeck() throw.
    decks().addDeckDefinition(
        std::make_shared<GeneratedSwfDeckDefinition>("lost/", "Lost", DeckParams{.asset = "decks/lost"}));
    EXPECT_EQ(choose("lost/")->key(), STANDARD);
    EXPECT_EQ(support::errorOf([] { decks().loadDeck("odd/"); }), "Definition not found for deck: 'odd/'.");
    // Not even the standard deck has faces a pixel high.
    app.host().resize(400, 6);
    EXPECT_EQ(choose("lost/"), nullptr);
    EXPECT_EQ(choose(STANDARD), nullptr);

    // A stored key without a definition is read as the standard one; a known key comes back
    // unchanged.
    SettingsManager::update(setting::DECK_KEY, "odd/");
    EXPECT_EQ(decks().deckKey(), STANDARD);
    SettingsManager::update(setting::DECK_KEY, MORRIN);
    EXPECT_EQ(decks().deckKey(), MORRIN);
}

TEST_F(DeckManagerTest, StartUpDeletesOtherVersionsButFollowsNoLink) {
    const Directory storage = Bootstrap::storageDirectory();
    for (const std::string& file :
         {folder() + "/kept", std::string("saved_decks/0.1/old"), std::string("elsewhere/precious")})
        storage.write(file, "x");
    // The link looks like another version's folder. Deleting through it would destroy the file in
    // "elsewhere", so only the link itself may go.
    std::filesystem::create_directory_symlink(storage.pathOf("elsewhere"), storage.pathOf("saved_decks/0.2"));
    // The fixture has already started the managers once, before these files existed, so the
    // clean-up has to run again.
    app.stop();
    app.startManagers();

    EXPECT_EQ(storage.list("saved_decks"), std::vector{Bootstrap::appVersion()});
    EXPECT_TRUE(storage.exists("elsewhere/precious"));
}

} // namespace

} // namespace qrn::card_games::client_core
