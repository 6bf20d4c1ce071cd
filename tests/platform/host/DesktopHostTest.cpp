/*
 * Tests the desktop host from its command line to its window events. The command line tests need
 * no window, and the one for a missing display runs in a child process. The others open a window
 * through SDL's offscreen driver, push SDL events into its queue and let a test loop advance the
 * clock until the host has handled them. What the host and the engine's stage report is collected
 * by listeners and compared.
 */
#include "platform/host/desktop/DesktopHost.h"

#include "platform/display/DisplayEngine.h"
#include "platform/display/ResizeEvent.h"
#include "platform/display/TouchEvent.h"
#include "platform/host/desktop/DesktopMain.h"
#include "platform/host/desktop/System.h"
#include "support/Expect.h"
#include "support/TestLoop.h"

#include <SDL.h>

#include <csignal>

namespace platform {
namespace {

const ApplicationDescriptor DESCRIPTOR{"test.game", "Game", "1.2"};

auto parse(std::vector<const char*> arguments) {
    // The program name takes the first place, as in the arguments of main.
    arguments.insert(arguments.begin(), "game");
    return parseCommandLine(static_cast<int>(arguments.size()), arguments.data(), DESCRIPTOR);
}

TEST(DesktopOptions, ReadsTheCommandLine) {
    // The parser returns either options or a text to print. Asking for the wrong one throws, which
    // fails the test.
    const auto options =
        std::get<DesktopOptions>(parse({"--size", "800x600", "--fullscreen", "--simulate", "amazon"}));
    EXPECT_EQ(options.window.width, 800);
    EXPECT_EQ(options.window.height, 600);
    EXPECT_TRUE(options.window.fullscreen);
    EXPECT_EQ(options.simulatedDevice, SimulatedDevice::AMAZON);
    EXPECT_EQ(std::get<std::string>(parse({"--version"})), "Game 1.2\n");
    EXPECT_NE(std::get<std::string>(parse({"--help"})).find("--size WxH"), std::string::npos);

    // Besides unknown names, these cover a missing height, a size that is too small, a third
    // number and one that does not fit into 32 bits.
    for (const char* bad : {"--nonsense", "--simulate=toaster", "--size=800", "--size=800x", "--size=8x6",
                            "--size=800x600x2", "--size=99999999999x600"})
        EXPECT_ANY_THROW(parse({bad})) << bad;
}

TEST(DesktopMainDeathTest, WithoutADisplayItSaysSoInOneLine) {
    // This style starts the test program anew for the child, so threads of earlier tests cannot
    // disturb it. The variables are unset in the child only.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [] {
        for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
            unsetenv(variable);
        const char* const program = "game";
        std::exit(runOnDesktop(1, &program, DESCRIPTOR, [](Host&) { return nullptr; }));
    };
    // The pattern allows a single line break, at the very end, so a second line of output would
    // fail.
    EXPECT_EXIT(run(), testing::ExitedWithCode(1), "^Game: There is no display[^\n]*\n$");
}

// A real window without a display, fed with the window system's events.
class DesktopHostTest : public testing::Test {
protected:
    DesktopHostTest() {
        // The environment must be set before the host is made, because SDL picks its video driver
        // when it starts. This is why the host is an optional that is filled here.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("XDG_DATA_HOME", "/data", 1);
        host.emplace(DESCRIPTOR, DesktopOptions{.window = {800, 800}});
        // The engine is laid out for 800 by 600 in a window of 800 by 800, which leaves bars of
        // (800 - 600) / 2 = 100 above and below.
        engine = std::make_shared<DisplayEngine>(Rectangle{0, 0, 800, 600});
        host->attach(engine);
        engine->start();
        host->addEventListener(
                Host::ACTIVATE, [this] { log += "activate "; })
            .detach();
        host->addEventListener(Host::DEACTIVATE, [this] { log += "deactivate "; }).detach();
        loop.advance(FRAME_MS);
    }

    void send(SDL_Event event) {
        SDL_PushEvent(&event);
        // A pushed event only waits in the queue; it takes a turn of the loop to reach the host.
        loop.advance(FRAME_MS);
    }
    void sendWindowEvent(Uint8 kind) { send({.window = {.type = SDL_WINDOWEVENT, .event = kind}}); }

    static constexpr double FRAME_MS = 40;

    // Declared first, the loop exists before the host and the engine and is destroyed after them.
    support::TestLoop loop;
    std::optional<DesktopHost> host;
    std::shared_ptr<DisplayEngine> engine;
    std::string log;
};

TEST_F(DesktopHostTest, StoresUnderTheDataHome) {
    EXPECT_EQ(host->storageDirectory(), "/data/game");
}

TEST_F(DesktopHostTest, MinimisingDeactivatesButLosingTheFocusDoesNot) {
    sendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    sendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(log, "");
    sendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    sendWindowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(log, "deactivate activate ");
}

TEST_F(DesktopHostTest, ClosingAndSignalsDeactivateBeforeTheExit) {
    const std::vector<std::function<void()>> endings{[&] { send({.type = SDL_QUIT}); },
                                                     [] { std::raise(SIGINT); }, [] { std::raise(SIGTERM); },
                                                     [] { std::raise(SIGHUP); }};
    // The tests themselves may run under nohup.
    std::signal(SIGHUP, SIG_DFL);
    // This has to come after the call to std::signal, which would otherwise remove the handler for
    // SIGHUP again.
    desktop::catchQuitSignals();
    for (const auto& end : endings) {
        log.clear();
        end();
        // A raised signal needs this turn of the loop to take effect, since nothing else advances
        // the clock.
        loop.advance(FRAME_MS);
        EXPECT_EQ(log, "deactivate ");
        EXPECT_EQ(loop.loop().exitCode(), 0);
        // Restoring the window makes the host active again, so that the next ending has something
        // to deactivate. The log is cleared before that.
        sendWindowEvent(SDL_WINDOWEVENT_RESTORED);
    }
}

TEST_F(DesktopHostTest, ADragOfTheEdgeIsOneResize) {
    std::vector<double> widths;
    const auto listener = engine->stage()->addEventListener(
        ResizeEvent::RESIZE, [&](ResizeEvent& event) { widths.push_back(event.width); });
    // Ten sizes follow each other 40 ms apart, too quickly for any of them to be reported. Only
    // the pause of a second lets the last one through.
    for (int width = 820; width <= 1000; width += 20) {
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), width, 800);
        loop.advance(FRAME_MS);
    }
    loop.advance(1000);
    EXPECT_EQ(widths, std::vector<double>{1000});
}

TEST_F(DesktopHostTest, TheMouseIsATouchOnTheStageAndEscapeTheBackKey) {
    std::vector<Point> presses;
    std::vector<std::uint32_t> keys;
    const auto touches = engine->stage()->addEventListener(
        TouchEvent::TOUCH,
        [&](TouchEvent& event) {
            if (const Touch* touch = event.touchOn(*engine->stage(), TouchPhase::BEGAN))
                presses.push_back(touch->position);
        });
    host->addEventListener(KeyboardEvent::KEY_DOWN,
                           [&](KeyboardEvent& event) { keys.push_back(event.keyCode); })
        .detach();

    // The right button comes first and must leave no press, so the single entry expected below
    // belongs to the left one.
    for (const Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT})
        send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = 30, .y = 140}});
    // The second event is an automatic repeat of the held key and must not be reported.
    for (const Uint8 repeat : {0, 1})
        send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});

    // The window's y of 140 lies 40 below the upper bar, and x is unchanged because the scale is
    // 1.
    EXPECT_EQ(presses, (std::vector<Point>{{30, 40}})) << "below a black bar of 100 pixels";
    EXPECT_EQ(keys, std::vector<std::uint32_t>{0x01000016});
}

} // namespace
} // namespace platform
