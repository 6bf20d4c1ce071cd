/*
 * Ends an object's life at once but delays freeing it: dispose() parks a shared_ptr in a list of
 * the thread, which the outermost CallScope empties when it closes.
 */
#include "platform/runtime/Disposable.h"

namespace platform {
namespace {

thread_local int scopeDepth = 0;
thread_local std::vector<std::shared_ptr<Disposable>> disposedInScope;

} // namespace

CallScope::CallScope() {
    ++scopeDepth;
}

// The list is taken out before its objects are freed, since their destructors may append to it.
CallScope::~CallScope() {
    // A destructor may dispose further objects, which join the list.
    while (scopeDepth == 1 && !disposedInScope.empty())
        const auto released = std::exchange(disposedInScope, {});
    --scopeDepth;
}

Disposable::~Disposable() {
    endLife();
}

void Disposable::dispose() {
    // Set first, so that a dispose() from within onDispose() returns at once.
    if (std::exchange(_disposed, true))
        return;
    const CallScope scope;
    if (auto self = weak_from_this().lock())
        disposedInScope.push_back(std::move(self));
    endLife();
    _subscriptions.clear();
    onDispose();
}

std::shared_ptr<Disposable* const> Disposable::life() {
    if (!_life)
        _life = std::make_shared<Disposable*>(_disposed ? nullptr : this);
    return _life;
}

void Disposable::endLife() {
    if (_life)
        *_life = nullptr;
}

} // namespace platform
