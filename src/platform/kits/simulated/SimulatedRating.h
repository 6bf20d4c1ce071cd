#pragma once

#include "platform/kits/RatingKit.h"
#include "platform/runtime/Disposable.h"

namespace platform {

class Alert;
class Simulation;

// A rating prompt without a store. It asks after a significant event, since a launch may lead straight back
// into something that should not be interrupted. Putting it off starts all three counts again; the other two
// answers end it for good.
class SimulatedRating final : public RatingKit, public Disposable {
public:
    explicit SimulatedRating(std::shared_ptr<Simulation> simulation) : _simulation(std::move(simulation)) {}

    void create(const Prompt& prompt) override;
    void countLaunch() override;
    void countSignificantEvent() override;

private:
    void count(const std::string& key);
    void startCounting();
    bool isDue() const;
    void ask();
    void conclude(const std::string& answer);

    std::shared_ptr<Simulation> _simulation;
    Prompt _prompt;
    std::weak_ptr<Alert> _alert;
};

} // namespace platform
