/*
 * Advances a list of shared animations by the time that it is given and drops those that have
 * finished. Tweens are made, registered and returned in one step, and every removal goes through
 * one helper. A frame walks over a copy of the list, so callbacks may change the real one
 * meanwhile.
 */
#include "platform/display/Juggler.h"

#include "platform/runtime/Disposable.h"

#include <algorithm>

namespace platform {

void Juggler::add(std::shared_ptr<Animatable> animation) {
    if (animation && !contains(animation))
        _animations.push_back(std::move(animation));
}

std::shared_ptr<Tween> Juggler::tween(DisplayObject& target, double seconds, const Properties& properties) {
    auto made = std::make_shared<Tween>(target, seconds);
    for (const auto& [property, endValue] : properties)
        made->animate(property, endValue);
    add(made);
    return made;
}

// An animation may own things whose destructors come back to the clock, so those that are removed stay
// alive until the list is in order again.
template <class Predicate>
void Juggler::removeIf(Predicate isRemoved) {
    const auto held = _animations;
    std::erase_if(_animations, [&isRemoved](const auto& animation) { return isRemoved(*animation); });
}

void Juggler::remove(const std::shared_ptr<Animatable>& animation) {
    removeIf([&animation](const Animatable& each) { return &each == animation.get(); });
}

void Juggler::removeTweens(const DisplayObject& target) {
    removeIf([&target](const Animatable& each) {
        // Other kinds of animation stay, even if they act on the same object.
        const auto* tween = dynamic_cast<const Tween*>(&each);
        return tween != nullptr && tween->target() == &target;
    });
}

void Juggler::purge() {
    removeIf([](const Animatable&) { return true; });
}

bool Juggler::contains(const std::shared_ptr<Animatable>& animation) const {
    return std::ranges::find(_animations, animation) != _animations.end();
}

bool Juggler::isEmpty() const {
    // An empty list passes as well, since all_of() is true when there is nothing to test.
    return std::ranges::all_of(
        _animations, [](const auto& animation) { return animation->isFinished(); });
}

void Juggler::advanceTime(double seconds) {
    const CallScope scope;
    // The copy also keeps an animation alive while its own callback removes it from the list.
    for (const auto& animation : std::vector(_animations))
        if (contains(animation) && !animation->isFinished())
            animation->advanceTime(seconds);
    removeIf([](const Animatable& each) { return each.isFinished(); });
}

} // namespace platform
