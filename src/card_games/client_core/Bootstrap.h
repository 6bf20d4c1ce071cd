#pragma once

#include "card_games/client_core/managers/Manager.h"

#include <string>

namespace platform {
class Directory;
class DisplayEngine;
class Host;
class ResizeEvent;
struct Kits;
} // namespace platform

namespace qrn::card_games::client_core {

class GameInitializer;

// The root of the application. It takes over the errors that nobody catches, sets up the display engine, and
// then leaves the rest of start-up to the game's initializer.
class Bootstrap : public Manager<Bootstrap> {
public:
    static constexpr std::string_view NAME = "Bootstrap";
    static constexpr double FRAME_RATE = 30;

    using InitializerClass = std::function<std::shared_ptr<GameInitializer>()>;

    Bootstrap(SingletonBlocker, InitializerClass klass, platform::Host& parent);

    void start();

    // Ends the application, however far it came: first what is on the stage, then every manager.
    static void shutDown();

    platform::Host& host() const { return _host; }
    static platform::DisplayEngine& displayEngine();

    static const std::string& appVersion();
    static const std::string& appIdentifier();

    // What was installed with the application, and what it writes.
    static platform::Directory applicationDirectory();
    static platform::Directory storageDirectory();
    static const platform::Kits& kits();

protected:
    void onDispose() override;

private:
    void startDisplayEngine();
    void stage_resize(platform::ResizeEvent& event);
    void engine_rootCreated();

    InitializerClass _initializerClass;
    platform::Host& _host;
    std::shared_ptr<platform::DisplayEngine> _displayEngine;
    std::shared_ptr<GameInitializer> _initializer;
};

} // namespace qrn::card_games::client_core
