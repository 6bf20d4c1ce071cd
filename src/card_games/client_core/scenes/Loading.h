#pragma once

#include "card_games/client_core/runners/OrderedRunner.h"
#include "card_games/client_core/scenes/Scene.h"

namespace platform {
class Label;
class ProgressBar;
} // namespace platform

namespace qrn::card_games::client_core {

struct LoadingOptions : SceneOptions {
    std::shared_ptr<OrderedRunner> runner;
    std::shared_ptr<Task> task; // the one that shows the scene
    std::string_view logo;      // an embedded PNG file
};

// The first scene of a run: the logo, and the progress of the start-up runner under it.
class Loading : public Scene {
public:
    using Options = LoadingOptions;

    explicit Loading(const LoadingOptions& opts);

    std::string trackingName() const override { return "Loading"; }

protected:
    void onDispose() override;
    void setup() override;
    void reachedStage() override;

private:
    void runner_taskCompleted();

    LoadingOptions _options;
    std::shared_ptr<platform::ProgressBar> _progressBar;
    std::shared_ptr<platform::Label> _label;
};

} // namespace qrn::card_games::client_core
