#pragma once

#include "card_games/client_core/Configuration.h"
#include "card_games/client_core/scenes/Scene.h"
#include "support/TempDirectory.h"
#include "support/TestHost.h"
#include "support/TestLoop.h"
#include "support/TraceLog.h"

namespace platform {
class Alert;
}

namespace support {

namespace client_core = qrn::card_games::client_core;

// The real application on a test host, with a storage directory of its own. A test sets it up, starts it,
// taps on the stage, lets time pass, and looks at what a player would see. Whatever is not there to be
// tapped or waited for is an error, and so is every uncaught error of the application.
//
// Until `useServer` is called, the game server is down.
class TestApp : public TestLoop {
public:
    explicit TestApp(TestHostOptions hostOptions = {});
    ~TestApp();

    // These take effect at the next start.
    client_core::Configuration& config() { return _config; }
    TestHostOptions& hostOptions() { return _hostOptions; }
    void useServer(int port);
    void allowUncaughtErrors() { _allowsUncaughtErrors = true; }

    // Only the first task of start-up has run when `launch` returns; `start` goes on to the first screen.
    void launch();
    void start();

    // A quicker start for those who need the managers, but no assets and no scene.
    void startManagers();

    // Closes the application as the player does. The storage stays.
    void stop();
    void restart();

    TestHost& host() { return *_host; }
    TempDirectory& storage() { return _storage; }
    TraceLog& traceLog() { return _traceLog; }

    // The tracking name of the current scene.
    std::string sceneName() const;

    // Null when the current scene is of another class.
    template <class Kind>
    std::shared_ptr<Kind> scene() const {
        return std::dynamic_pointer_cast<Kind>(currentScene());
    }

    // Lets time pass until the scene is current and has faded in.
    void waitForScene(std::string_view name, double maxMs = 60'000);

    // The objects of a class that can be seen, from the bottom to the top.
    template <class Kind>
    std::vector<std::shared_ptr<Kind>> visible() const {
        std::vector<std::shared_ptr<Kind>> found;
        for (const auto& object : visibleObjects())
            if (auto match = std::dynamic_pointer_cast<Kind>(object))
                found.push_back(std::move(match));
        return found;
    }

    // The topmost visible image of the named texture, which may be the face of a button; or null.
    std::shared_ptr<platform::DisplayObject> picture(std::string_view textureName) const;
    void tapPicture(std::string_view textureName);

    // The texts of the visible text fields and labels.
    std::vector<std::string> texts() const;
    bool showsText(std::string_view text) const;

    // The topmost modal alert, or null; its title, or the empty text.
    std::shared_ptr<platform::Alert> alert() const;
    std::string alertTitle() const;
    void tapAlertButton(std::string_view label);

private:
    void createHost();
    void watchForErrors();
    std::shared_ptr<client_core::Scene> currentScene() const;
    platform::Sprite::Children visibleObjects() const;

    TraceLog _traceLog;
    TempDirectory _storage;
    TestHostOptions _hostOptions;
    client_core::Configuration _config;
    bool _allowsUncaughtErrors = false;
    std::unique_ptr<TestHost> _host;
    std::shared_ptr<void> _application;
    platform::Subscription _errorWatch;
};

} // namespace support
