/*
 * Tests the table scene with an engine that a test feeds by hand. Entries written as short texts
 * are numbered, decoded and processed as a log, and the scene plays them out over time, so a test
 * advances the clock before it looks. What the player does at the table comes back as lines in the
 * engine's list of calls. Each table brings its own engine, so the fixture has to fetch the
 * pointer again whenever it opens one.
 */
#include "card_games/hearts_core/scenes/Play.h"

#include "card_games/client_core/engine/Engine.h"
#include "card_games/client_core/engine/RemoteEvent.h"
#include "card_games/client_core/managers/DeckManager.h"
#include "card_games/client_core/managers/SceneManager.h"
#include "card_games/hearts_core/engine/IHeartsEngine.h"
#include "card_games/hearts_core/widgets/Choices.h"
#include "platform/codecs/Json.h"
#include "platform/controls/Alert.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "support/TablePlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qrn::card_games::hearts_core {
namespace {

using namespace client_core;
using platform::Value;
using Names = std::vector<std::string>;
using Prompt = support::TablePlayer::Prompt;

constexpr const char* NETWORK_ALERT = "Network disconnected...";

// Stands in for a server: it delivers what the test says and notes what the table asks of it.
struct ScriptedEngine : Engine, IHeartsEngine {
    // "Me" is the local player, whose seat the scene puts at index 0.
    ScriptedEngine() : Engine("Me") {}

    // Each entry is the inside of a JSON object, with single quotes for double ones.
    void deliver(const Names& entries) {
        Value::List records;
        // Each entry is copied because the quotes are replaced in place. Numbers go on from one
        // delivery to the next: as the first entry, 'cmd':'shrug' becomes
        // {"eventId":1,"cmd":"shrug"}.
        for (std::string entry : entries) {
            std::ranges::replace(entry, '\'', '"');
            records.push_back(
                platform::json::decode("{\"eventId\":" + std::to_string(++lastId) + "," + entry + "}"));
        }
        processLogEntries(records);
    }

    // Given in seconds, and it stands still unless a test changes it. A turn that times out at
    // 1012.5 thus begins with 12.5 seconds left.
    double estimatedTime() const override { return time; }
    void startGame() override {}
    void expression(const std::string& name) override { calls.push_back("expression " + name); }
    void getAvatars(const Names& ids) override { avatarRequests.push_back(ids); }
    void pass(const Names& cards) override {
        // Fewer than three cards make at() throw. The names are run together, as in "pass 2cqsah".
        calls.push_back("pass " + cards.at(0) + cards.at(1) + cards.at(2));
    }
    void choose(const std::string& card) override { calls.push_back("choose " + card); }
    void chooseMoon(MoonRule rule) override { calls.emplace_back(nameOf(rule)); }

    int lastId = 0;
    double time = 1000;
    Names calls;
    std::vector<Names> avatarRequests;
};

struct ScriptedPlay : Play {
    using Play::Play;
    // Scene and test share this one object, so the test can still ask it questions after the scene
    // has gone.
    std::shared_ptr<IHeartsEngine> createEngine() const override { return engine; }
    std::shared_ptr<ScriptedEngine> engine = std::make_shared<ScriptedEngine>();
};

// The cards are pasted in as they are, so callers bring the single quotes. The default is a hand
// of two hidden cards.
std::string seat(int id, const std::string& player, const std::string& cards = "'XX','XX'") {
    return "'cmd':'seat','points':0,'totalpoints':7,'seatId':" + std::to_string(id) + ",'player':'" + player +
           "','cards':[" + cards + "]";
}

// One shape serves many commands, and fields that a command does not need do no harm. As the text
// is only the inside of an object, a caller can append more fields to it.
std::string move(const std::string& cmd, const std::string& player, const std::string& card = "XX") {
    return "'cmd':'" + cmd + "','player':'" + player + "','card':'" + card +
           "','from':'Ann','receivedTotalNum':1";
}

std::string turn(const std::string& player, const std::string& validCards = "") {
    return "'cmd':'turn','timeoutAt':1012.5,'player':'" + player + "','validCards':[" + validCards + "]";
}

// Listed by seat number with the local player second, so the view's order from index 0 is Me, Ann,
// Bartholomew, Cy. The hidden hands hold two cards each.
const Names SEATS{seat(1, "Cy"), seat(2, "Me", "'qs','2c','ah','5d'"), seat(3, "Ann"),
                  seat(4, "Bartholomew")};
const std::string DIRECTION = "'cmd':'direction','direction':'left','timeoutAt':1030";
const std::string GAME_OVER = "'cmd':'gameover','result':{'ranking':{'Me':{'rank':1,'points':3}}}";

struct PlayTest : testing::Test {
    PlayTest() {
        app.start();
        // Tests look cards up by picture names that start with the default deck's, so that deck is
        // chosen and settled before the table opens.
        DeckManager::instance().setCardStyle(DeckManager::DEFAULT_DECK);
        app.settle();
        open();
    }

    // May be called again within a test: it puts a new table in place of the old one and takes
    // over the new engine.
    void open() {
        SceneManager::instance().transitionToClass<ScriptedPlay>({{}, EngineKind::REMOTE});
        engine = app.scene<ScriptedPlay>()->engine;
        app.advance(300);
    }
    void apply(const Names& entries, double ms = 300) {
        engine->deliver(entries);
        app.advance(ms);
    }
    // The index counts the hand as it is shown, sorted, not as it was dealt: with SEATS, 0 to 3
    // are 2c, 5d, qs and ah.
    void tapCard(int index) { player.tapCard(*player.view().myHand().getCards().at(index)); }
    void tapSeat(int index) { app.host().tap(player.view().player(index).position()); }
    Names sounds() { return app.host().audio().playedNames(); }

    support::TestApp app;
    support::TablePlayer player{app};
    std::shared_ptr<ScriptedEngine> engine;
};

TEST_F(PlayTest, WaitsForPlayersAndThenSeatsThemFromTheLocalOne) {
    EXPECT_TRUE(app.showsText("Waiting for players..."));
    engine->dispatchEvent(RemoteEvent::queueStatus(12));
    EXPECT_TRUE(app.showsText("Game start in 12 seconds or less..."));

    apply(SEATS);
    // An unknown command is passed over, and a second seating must not ask for the avatars again:
    // the list below holds one request.
    apply({"'cmd':'shrug'"});
    apply(SEATS);
    EXPECT_FALSE(app.showsText("Game start in 12 seconds or less..."));
    EXPECT_EQ(engine->avatarRequests, (std::vector<Names>{{"Me", "Ann", "Bartholomew", "Cy"}}));
    EXPECT_EQ(player.cardNames(), (Names{"2c", "5d", "qs", "ah"}));
    EXPECT_TRUE(app.showsText("Bartholome"));

    const auto ring = std::static_pointer_cast<platform::Image>(app.picture("shared/avatar_circle_blue"));
    apply({move("disconnect", "Cy")});
    EXPECT_EQ(ring->color(), GamePlayer::DISCONNECT_COLOR);
    apply({move("reconnect", "Cy")});
    EXPECT_EQ(ring->color(), 0xFFFFFFu);
}

TEST_F(PlayTest, PassesExactlyThreeCardsOnceAndPausesOverThoseReceived) {
    apply(SEATS);
    apply({DIRECTION});
    // Two cards, ah and 2c, are one too few, so the pass button has to answer with the alert and
    // send nothing.
    tapCard(3);
    tapCard(0);
    app.host().tap(player.view().passButton());
    app.advance(300);
    EXPECT_EQ(app.alertTitle(), "Not enough cards selected");
    app.tapAlertButton("Continue");

    tapCard(2);
    app.host().tap(player.view().passButton());
    // The second tap must not pass again. The call lists the cards in the order of the hand,
    // although ah was tapped first.
    app.host().tap(player.view().passButton());
    app.advance(300);
    EXPECT_EQ(engine->calls, Names{"pass 2cqsah"});
    EXPECT_TRUE(app.showsText("Waiting for other players to pass..."));

    // The stubs for Me change nothing, while Ann's takes one of her two hidden cards. The whole
    // exchange and the next turn arrive at once, so the scene has to hold the prompt back until
    // the new cards have been seen.
    apply({move("passed", "Me", "2c"), move("passedstub", "Me"), move("passedstub", "Ann"),
           move("received", "Me", "3c"), move("receivedstub", "Me"), move("received", "Me", "4c"),
           "'cmd':'state','after':'exchanged'", turn("Me", "'3c'")},
          2900);
    EXPECT_EQ(player.cardNames(), (Names{"3c", "4c", "5d", "qs", "ah"}));
    EXPECT_EQ(player.view().hand(1).length(), 1);
    // 4c stays bright although the turn allows only 3c: during the pause, dimming sets the
    // received cards apart from the others.
    EXPECT_FALSE(player.view().myHand().getCards()[1]->isDimmed());
    EXPECT_TRUE(player.view().myHand().getCards()[2]->isDimmed());
    EXPECT_EQ(std::ranges::count(sounds(), "passCards"), 1);
    // The pause ends between 2900 and 3100 ms after delivery.
    EXPECT_EQ(player.prompt(), Prompt::NONE);
    app.advance(200);
    EXPECT_EQ(player.prompt(), Prompt::CARD);
}

TEST_F(PlayTest, PlaysOneValidCardAndCollectsTheTrick) {
    apply(SEATS);
    apply({turn("Me", "'qs','ah'")});
    // 2c is not valid, so the first tap does nothing. The next one chooses qs, and after that
    // neither a repeated tap nor the valid ah may send another call.
    for (const int index : {0, 2, 2, 3})
        tapCard(index);
    EXPECT_EQ(engine->calls, Names{"choose qs"});

    apply({move("choice", "Me", "qs"), move("choice", "Ann", "ks"), move("winner", "Ann")}, 1000);
    EXPECT_EQ(sounds(), (Names{"cardSelect", "queenOfSpades", "playCard", "playCard"}));
    const std::string king = std::string(DeckManager::DEFAULT_DECK) + "card_12";
    // Ann sits at index 1, to the left, so her card lies 0.9 * 153 = 137.7 left of the middle, at
    // about 374.3.
    EXPECT_NEAR(app.picture(king)->globalBounds().center().x, 512 - 0.9 * 153, 1);
    app.advance(600);
    EXPECT_FALSE(app.picture(king));
}

TEST_F(PlayTest, OffersNoMoveThatIsAlreadyMade) {
    apply(SEATS);
    // Each demand is followed in the same batch by the move that settles it, so the scene must
    // look ahead before it prompts.
    engine->deliver({DIRECTION, move("passed", "Me", "2c"), turn("Me", "'qs'"), move("choice", "Me", "qs"),
                     move("moonTurn", "Me"), "'cmd':'moonShot'"});
    for (int moment = 0; moment < 100; ++moment) {
        ASSERT_EQ(player.prompt(), Prompt::NONE);
        app.turn();
        // The clock stands still for the first three moments, moves by 30 ms in the next 18, 540
        // ms in all, and then stands still again. A prompt that flashes up between two steps would
        // be caught.
        app.advance(moment < 3 || moment > 20 ? 0 : 30);
    }
    // A time-out plays for the player.
    apply({turn("Me", "'ah'")});
    apply({move("choice", "Me", "ah")});
    EXPECT_EQ(player.prompt(), Prompt::NONE);
}

TEST_F(PlayTest, CountsDownTheLastTenSeconds) {
    apply(SEATS);
    // 12.5 seconds less 1.5 leave 11, which still shows the name. Each further second then gives
    // 10, 9 and so on down to 0, after which the name returns.
    apply({turn("Ann")}, 1500);
    EXPECT_TRUE(app.picture("shared/avatar_circle_yellow"));
    EXPECT_TRUE(app.showsText("Ann"));
    for (int seconds = 10; seconds >= 0; --seconds) {
        app.advance(1000);
        EXPECT_TRUE(app.showsText(std::to_string(seconds) + " seconds..."));
    }
    app.advance(1000);
    EXPECT_TRUE(app.showsText("Ann"));

    // Neither a clock that is not known nor a time-out beyond 32 bits shows a figure.
    for (const double time : {0.0, -4294967290.0 + 1000}) {
        engine->time = time;
        apply({turn("Cy")}, 4500);
        EXPECT_TRUE(app.showsText("Cy"));
    }
}

TEST_F(PlayTest, SendsAnExpressionFromTheOwnAvatarAndShowsItWhenItComesBack) {
    apply(SEATS);
    engine->dispatchEvent(RemoteEvent::avatars({{{"Me", "male_avatar_3"}, {"Ann", "female_avatar_4"}}}));
    app.settle();
    tapSeat(1);
    app.advance(300);
    EXPECT_FALSE(app.picture("avatars/avatar_bored"));

    tapSeat(0);
    app.advance(100);
    // 100 ms after opening, the choices do not take a tap yet. Bored is the first to count, and
    // happy comes after the choice is made.
    app.tapPicture("avatars/avatar_angry");
    app.advance(200);
    app.tapPicture("avatars/avatar_bored");
    app.tapPicture("avatars/avatar_happy");
    app.advance(300);
    EXPECT_EQ(engine->calls, Names{"expression bored"});
    EXPECT_FALSE(app.picture("avatars/avatar_bored"));

    // A name that is not at the table must be ignored. The expression then lasts five seconds, as
    // the looks at 4900 and 5100 ms show.
    engine->dispatchEvent(RemoteEvent::emote("happy", "Stranger"));
    engine->dispatchEvent(RemoteEvent::emote("bored", "Me"));
    app.advance(4900);
    EXPECT_TRUE(app.picture("male_avatar_3_bored") && app.picture("avatars/avatar_bored_zzz"));
    app.advance(200);
    EXPECT_TRUE(app.picture("male_avatar_3") && !app.picture("avatars/avatar_bored_zzz"));
}

TEST_F(PlayTest, AnExpressionEndsWithItsTable) {
    apply(SEATS);
    engine->dispatchEvent(RemoteEvent::avatars({{{"Me", "male_avatar_3"}}}));
    engine->dispatchEvent(RemoteEvent::emote("bored", "Me"));
    app.settle();
    const auto avatar = std::static_pointer_cast<platform::Sprite>(
        app.picture("male_avatar_3_bored")->parent()->shared_from_this());
    // Holding the scene keeps it alive after it is left, so that an expression ending later, past
    // its five seconds, could still act on the old avatar.
    const auto table = app.scene<ScriptedPlay>();
    app.host().pressBack();
    ASSERT_EQ(app.sceneName(), "MainMenu");

    app.advance(6000);
    EXPECT_EQ(avatar->numChildren(), 0);
}

TEST_F(PlayTest, TheGameGoesOnUnderThePausePopup) {
    apply(SEATS);
    app.tapPicture("play_scene/pause");
    // The turn arrives while the popup is open. The tap must not reach the card beneath, but the
    // prompt has to be waiting after the resume.
    apply({turn("Me", "'2c'")});
    tapCard(0);
    EXPECT_TRUE(engine->calls.empty());
    app.tapPicture("play_scene/resume");
    tapCard(0);
    EXPECT_EQ(engine->calls, Names{"choose 2c"});

    app.tapPicture("play_scene/pause");
    app.advance(300);
    app.tapPicture("play_scene/menu");
    EXPECT_EQ(app.sceneName(), "MainMenu");
    EXPECT_TRUE(engine->isDisposed());
}

TEST_F(PlayTest, NetworkAlertsGoWithTheirTable) {
    engine->dispatchEvent(RemoteEvent::networkError());
    engine->dispatchEvent(RemoteEvent::networkError());
    app.advance(300);
    EXPECT_EQ(platform::Alert::showing().size(), 2u);
    // One tap answers both alerts: the old table takes its alerts along, and a new one opens with
    // another engine.
    app.tapAlertButton("Try Again");
    EXPECT_FALSE(app.alert());
    EXPECT_NE(app.scene<ScriptedPlay>()->engine, engine);
}

TEST_F(PlayTest, AResultThatHasArrivedSurvivesAHangUpAndAResize) {
    apply(SEATS);
    // The result has reached the engine, but no time has passed for the scene to play it out. The
    // hang-up must not raise an alert over it, and the resize has to lead straight to the result.
    engine->deliver({move("choice", "Ann", "ks"), GAME_OVER});
    engine->dispatchEvent(RemoteEvent::networkError());
    EXPECT_FALSE(app.alert());
    app.host().resize(1280, 720);
    EXPECT_EQ(app.sceneName(), "Result");
}

TEST_F(PlayTest, AStreamThatDoesNotFitTheTableStopsWithTheNetworkAlert) {
    const std::string choice = move("choice", "Ann", "ks");
    // Each stream follows a proper seating that it contradicts: by leaving Me out, by moving or
    // doubling a player, or by using a card that is not held. Three plays by Ann are one more than
    // her two cards allow.
    const Names streams[]{
        {seat(1, "A"), seat(2, "B"), seat(3, "C"), seat(4, "D")},
        {seat(1, "A"), seat(2, "B"), seat(3, "C"), seat(4, "Me")},
        {seat(1, "A"), seat(2, "A")},
        {seat(1, "A"), seat(4, "Me", "")},
        {turn("Stranger")},
        {turn("Me", "'3h'")},
        {move("choice", "Me", "3h")},
        {move("choice", "Ann", "XX")},
        {move("received", "Me", "XX")},
        {choice, choice, choice},
        {move("deal", "Ann") + ",'dealNum':52"},
        {move("deal", "Ann") + ",'dealNum':1"},
    };
    for (const Names& stream : streams) {
        // A table that has stopped takes nothing more, so every stream needs a new one.
        open();
        apply(SEATS);
        apply(stream, 1000);
        // Even a proper end of the game must not move a stopped table on to the result.
        apply({GAME_OVER});
        EXPECT_EQ(app.alertTitle(), NETWORK_ALERT) << stream.back();
        EXPECT_EQ(app.sceneName(), "Play-MultiPlayer") << stream.back();
    }
}

} // namespace

} // namespace qrn::card_games::hearts_core
