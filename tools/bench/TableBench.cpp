/*
 * Times the frames of the game inside this process: a whole hand, ten seconds of rest at the
 * passing prompt, a plain scene that serves as the floor, and the result screen. Frames moves the
 * app on by one frame's time per step and keeps a sample only if the engine's frame count has
 * changed. All stages share one app and run in a fixed order, as each takes over the screen that
 * the one before it left.
 */
#include "Bench.h"
#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/DeckManager.h"
#include "card_games/client_core/managers/SceneManager.h"
#include "card_games/client_core/widgets/Card.h"
#include "card_games/hearts_core/scenes/Result.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Heap.h"
#include "support/TablePlayer.h"

#include <algorithm>

namespace bench {
namespace {

using namespace platform;
using namespace qrn::card_games;
using namespace qrn::card_games::client_core;
using support::TablePlayer;

constexpr int WIDTH = 2048;
constexpr int HEIGHT = 1536;
constexpr int FRAMES_A_SECOND = static_cast<int>(Bootstrap::FRAME_RATE);

// Lets time pass frame by frame. Of each frame that is drawn it keeps the real time taken by everything in
// it: the rules, the opponents and the saving of the game too.
struct Frames {
    // May keep fewer samples than count, since a step that draws nothing leaves none.
    // countFramesAtRest relies on this and takes the number of samples as its result.
    void run(int count) {
        const DisplayEngine& engine = DisplayEngine::current();
        for (int frame = 0; frame < count; ++frame) {
            const auto drawnBefore = engine.stats().frames;
            const Stopwatch watch;
            app.advance(1000 / Bootstrap::FRAME_RATE);
            if (engine.stats().frames != drawnBefore) {
                times.push_back(watch.elapsedMs());
                drawCalls.push_back(engine.stats().drawCalls);
            }
        }
    }

    support::TestApp& app;
    std::vector<double> times = {};
    std::vector<double> drawCalls = {};
};

// One picture over the whole screen and 52 cards, none of them covered by the screen's edge.
double measureFloor(support::TestApp& app) {
    const auto scene = SceneManager::instance().currentScene();
    const auto bare = DisplayEngine::current().root()->add<Sprite>();
    // Hidden rather than removed, so that the same scene can be shown again after the measurement.
    scene->setVisible(false);
    bare->add<Image>(Texture::fromPicture(Picture(WIDTH, HEIGHT, 0xFF2F7D4A)))->setBlendMode(BlendMode::NONE);
    for (int index = 0; index < 52; ++index) {
        const auto card =
            bare->add<Image>(AssetManager::texture(DeckLayout::frameName(DeckManager::DEFAULT_DECK, index)));
        card->scaleToHeight(Card::cardHeight());
        // Thirteen cards to a row: index 30 falls in row 2, column 4, and so stands at 560, 720.
        // The last, 51, stands at 1680, 1080.
        const int row = index / 13;
        card->setPosition(index % 13 * 140, row * 360);
    }
    Frames frames{app};
    for (int frame = 0; frame < 2 * FRAMES_A_SECOND; ++frame) {
        // Nothing moves in this picture, so each frame has to be asked for, or there would be
        // nothing to time.
        DisplayEngine::current().requestRender();
        frames.run(1);
    }
    bare->dispose();
    scene->setVisible(true);
    return percentile(frames.times, 0.5);
}

// From the deal to the player's last card.
Frames playHand(support::TestApp& app, TablePlayer& player) {
    Frames frames{app};
    // The player holds no cards before the deal as well as after the last trick, so an empty hand
    // ends the loop only once cards have been seen. The hand is looked at after every third of a
    // second of app time.
    for (bool dealt = false; !dealt || !player.cardNames().empty();
         dealt = dealt || !player.cardNames().empty()) {
        frames.run(FRAMES_A_SECOND / 3);
        // Answered between two runs, so the call itself is not timed, only the frames that follow
        // from it.
        player.answerPrompt();
    }
    return frames;
}

double countFramesAtRest(support::TestApp& app, TablePlayer& player) {
    player.playUntil([&] { return player.prompt() == TablePlayer::Prompt::PASS; });
    // Movement left over from before the prompt gets three seconds to settle and stays out of the
    // count.
    app.advance(3000);
    Frames frames{app};
    frames.run(10 * FRAMES_A_SECOND);
    // A screen that is never redrawn gives 0, one redrawn at every step gives ten times
    // FRAMES_A_SECOND.
    return static_cast<double>(frames.times.size());
}

Frames celebrate(support::TestApp& app) {
    hearts_core::ResultOptions options;
    options.result = {{{"Alice", 1, 12}, {"SallyBot", 2, 40}, {"TommyBot", 3, 77}, {"BettyBot", 4, 105}},
                      "Alice"};
    SceneManager::instance().transitionToClass<hearts_core::Result>(options);
    Frames frames{app};
    frames.run(7 * FRAMES_A_SECOND);
    return frames;
}

void measureTable(const Arguments&) {
    heap::growInHugePages();
    support::TestApp app({.width = WIDTH, .height = HEIGHT});
    TablePlayer player(app);
    app.start();
    player.sitDown();
    // Comes after sitting down and right before playHand, because first_frame_ms is read from the
    // first sample of the hand.
    app.host().setDrawsFrames(true);

    const Frames hand = playHand(app, player);
    const double framesAtRest = countFramesAtRest(app, player);
    report("floor_ms", measureFloor(app));
    report("frame_ms_median", percentile(hand.times, 0.5));
    report("frame_ms_p99", percentile(hand.times, 0.99));
    // Needs at least one sample, as do the two calls of front below.
    report("draw_calls_max", std::ranges::max(hand.drawCalls));
    report("frames_at_rest", framesAtRest);
    const Frames result = celebrate(app);
    report("result_frame_ms_p99", percentile(result.times, 0.99));
    // These two render what their screen then keeps, under the black that it fades in from.
    report("first_frame_ms", hand.times.front());
    report("result_first_frame_ms", result.times.front());
}

const Benchmark TABLE("table", "the frames of a hand at the table and of the result screen", measureTable);

} // namespace

} // namespace bench
