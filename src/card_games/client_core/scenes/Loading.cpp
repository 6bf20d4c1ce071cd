/*
 * Shows the logo with a progress bar and a percentage while the runner works through its tasks.
 * Reaching the stage builds the widgets and then completes the task the scene was given. From then
 * on the runner's TASK_COMPLETED events move the bar and the label.
 */
#include "card_games/client_core/scenes/Loading.h"

#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/widgets/ScaledImage.h"
#include "platform/controls/Label.h"
#include "platform/controls/ProgressBar.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"

namespace qrn::card_games::client_core {
namespace {

constexpr const char* LOGO = "loading_scene/logo";
constexpr double BAR_HEIGHT_OF_SCREEN = 0.05;
constexpr double BAR_DROP_IN_BAR_HEIGHTS = 0.55;

} // namespace

Loading::Loading(const LoadingOptions& opts) : Scene(opts), _options(opts) {
    if (!opts.runner || !opts.task)
        throw platform::Error("The loading scene needs a runner and a task.");
}

void Loading::onDispose() {
    Scene::onDispose();
    AssetManager::instance().removeTexture(LOGO);
}

void Loading::setup() {
    Scene::setup();
    const double centerX = DeviceManager::fullScreenWidth() / 2;
    const double screenHeight = DeviceManager::fullScreenHeight();

    getLayer(0).setBackgroundColor(0x000000);
    // The texture must have its name before the image below asks for it.
    AssetManager::instance().addEmbeddedTexture(LOGO, _options.logo);
    const auto logo = getLayer(0).add<ScaledImage>(LOGO);
    logo->centerAt(centerX, screenHeight / 2);

    const double barHeight = BAR_HEIGHT_OF_SCREEN * screenHeight;
    _progressBar = getLayer(2).add<platform::ProgressBar>();
    _progressBar->setMaximum(_options.runner->totalCount());
    // The values run from 1 to the total, so the first task leaves the bar empty and the last
    // fills it.
    _progressBar->setMinimum(1);
    _label = getLayer(2).add<platform::Label>();
    for (platform::DisplayObject* part :
         std::initializer_list<DisplayObject*>{_progressBar.get(), _label.get()}) {
        part->setSize(logo->width(), barHeight);
        // On a screen 1000 high the bar is 50 high and its centre lies 27.5 below the logo, which
        // leaves a gap of 2.5.
        part->centerAt(centerX, logo->bounds().bottom() + BAR_DROP_IN_BAR_HEIGHTS * barHeight);
    }

    _subscriptions +=
        _options.runner->addEventListener(RunnerEvent::TASK_COMPLETED, this, &Loading::runner_taskCompleted);
}

void Loading::reachedStage() {
    Scene::reachedStage();
    // Comes after the base call, whose setup subscribes to the runner; earlier, the event for this
    // very task could be missed.
    _options.task->completed();
}

void Loading::runner_taskCompleted() {
    const double total = _options.runner->totalCount();
    const double completed = _options.runner->completedCount();
    _progressBar->setMaximum(total);
    // The count does not yet include the task just completed. With 4 tasks, the third event finds
    // 2: the bar goes to 3 and the label to 50%.
    _progressBar->setValue(completed + 1);
    _label->setText(std::to_string(platform::roundToInt(completed / total * 100)) + "%");
}

} // namespace qrn::card_games::client_core
