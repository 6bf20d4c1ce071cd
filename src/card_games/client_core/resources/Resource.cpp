/*
 * Carries a one-shot operation from its run to its outcome. Success and failure go the same way:
 * the hook before, the event of the outcome, the owner's callback, the hook after, and last
 * COMPLETED, at which a ResourceTracker disposes the resource.
 */
#include "card_games/client_core/resources/Resource.h"

#include "platform/runtime/Error.h"

namespace qrn::card_games::client_core {

Resource& Resource::run() {
    if (isDisposed())
        throw platform::Error("Service object has already run.");
    const platform::CallScope scope;
    beforeRun();
    afterRun();
    return *this;
}

void Resource::onDispose() {
    beforeDispose();
    dropCallbacks();
    dispatchEvent(ResourceEvent(ResourceEvent::DISPOSED, *this));
    afterDispose();
    EventDispatcher::onDispose();
}

void Resource::failure() {
    if (_failed || isDisposed())
        return;
    const platform::CallScope scope;
    beforeFailure();
    // Set before the event, so that a listener that calls failure again returns at the guard
    // above.
    _failed = true;
    dispatchEvent(ResourceEvent(ResourceEvent::FAILURE, *this));
    callBack(Outcome::FAILURE);
    afterFailure();
    dispatchEvent(ResourceEvent(ResourceEvent::COMPLETED, *this));
}

void Resource::reportSuccess() {
    const platform::CallScope scope;
    beforeSuccess();
    dispatchEvent(ResourceEvent(ResourceEvent::SUCCESS, *this));
    callBack(Outcome::SUCCESS);
    afterSuccess();
    dispatchEvent(ResourceEvent(ResourceEvent::COMPLETED, *this));
}

} // namespace qrn::card_games::client_core
