#pragma once

#include "platform/display/Tween.h"

#include <utility>

namespace platform {

// An animation clock: it owns a list of animations and advances them, in the order of their addition,
// by the time that it is given. A clock can run on another clock. Callbacks may add and remove freely:
// an animation removed during a frame is not advanced any more, one added is first advanced in the next.
class Juggler : public Animatable {
public:
    using Properties = std::vector<std::pair<Tween::Property, double>>;

    // Adding null, or an animation that is already registered, does nothing.
    virtual void add(std::shared_ptr<Animatable> animation);
    // Builds a linear tween of the properties to their end values and adds it.
    virtual std::shared_ptr<Tween> tween(DisplayObject& target, double seconds, const Properties& properties);

    void remove(const std::shared_ptr<Animatable>& animation);
    void removeTweens(const DisplayObject& target);
    void purge();

    bool contains(const std::shared_ptr<Animatable>& animation) const;
    // Finished animations do not count.
    bool isEmpty() const;

    void advanceTime(double seconds) override;

private:
    template <class Predicate>
    void removeIf(Predicate isRemoved);

    std::vector<std::shared_ptr<Animatable>> _animations;
};

} // namespace platform
