#pragma once

#include "card_games/client_core/Configuration.h"
#include "card_games/client_core/runners/OrderedRunner.h"
#include "platform/runtime/EmbeddedFiles.h"

namespace platform {
class Value;
}

namespace qrn::card_games::client_core {

// Brings a game into being, one task after another: the codec, the managers, the game's assets, and at last
// its first scene. A game derives from it to say what those are. The Bootstrap owns it.
class GameInitializer : public platform::Disposable {
public:
    // Queues every task and starts the first.
    void setup();

    static std::string msgPackEncoder(const platform::Value& object);
    static platform::Value msgPackDecoder(std::string_view bytes);

protected:
    virtual Configuration configuration() const { return {}; }

    // The hooks, in the order in which start-up calls them.
    virtual void initAssets(OrderedRunner& /*runner*/) {}
    virtual void registerGame() {}
    virtual void transition() {}

    // Each of these appends one task. `initStep` is for work that is done when the function returns. A
    // directory is loaded whole, and start-up fails if one of the required names is not in it.
    static void initStep(OrderedRunner& runner, std::string tag, std::function<void()> step);
    static void initAtlases(OrderedRunner& runner, const std::string& atlasesDir,
                            const std::vector<std::string>& requiredAtlases);
    static void initTextures(OrderedRunner& runner, const std::vector<platform::EmbeddedFile>& data);
    static void initSounds(OrderedRunner& runner, const std::string& soundsDir,
                           const std::vector<std::string>& requiredSounds);
    static void initSwfs(OrderedRunner& runner, const std::vector<std::string>& data);
    static void initLuas(OrderedRunner& runner, platform::EmbeddedFiles data);

    const std::shared_ptr<OrderedRunner>& runner() const { return _runner; }

private:
    void initManagers() const;

    std::shared_ptr<OrderedRunner> _runner = std::make_shared<OrderedRunner>();
};

} // namespace qrn::card_games::client_core
