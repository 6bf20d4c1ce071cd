// The game as `hearts` runs it, which also says when the first frame of the main menu has been drawn.

#include "card_games/client_core/managers/SceneManager.h"
#include "card_games/hearts_core/Main.h"
#include "card_games/hearts_core/scenes/MainMenu.h"
#include "platform/display/DisplayEngine.h"
#include "platform/host/desktop/DesktopMain.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Trace.h"

namespace {

using namespace platform;
using namespace qrn::card_games;

// False as well while the scene manager is not yet set up, and while there is no current scene or
// one of another class.
bool isMenuOnStage() {
    using client_core::SceneManager;
    return SceneManager::isInitialized() &&
           std::dynamic_pointer_cast<hearts_core::MainMenu>(SceneManager::instance().currentScene());
}

class WatchedGame {
public:
    explicit WatchedGame(Host& host)
        : _game(host), _watch(EventLoop::current().everyTurn([this] { look(); })) {}

private:
    // Works in two stages, once every turn: it notes the frame count when the menu is first on
    // stage, then waits for a higher one. If 12 was noted, the line is printed at 13 or above.
    void look() {
        DisplayEngine& engine = DisplayEngine::current();
        if (!_framesBeforeMenu && isMenuOnStage())
            _framesBeforeMenu = engine.stats().frames;
        if (_framesBeforeMenu && engine.stats().frames > *_framesBeforeMenu) {
            engine.finish();
            trace("[bench] shown");
            // Gives up the subscription, so that the line is printed only once.
            _watch = {};
        }
    }

    hearts_core::Main _game;
    std::optional<std::uint64_t> _framesBeforeMenu;
    // Declared last and so destroyed first, before the members that look works with.
    Subscription _watch;
};

} // namespace

int main(int argc, char** argv) {
    return runOnDesktop(
        argc, argv, hearts_core::heartsDescriptor(),
        [](Host& host) { return std::make_shared<WatchedGame>(host); });
}
