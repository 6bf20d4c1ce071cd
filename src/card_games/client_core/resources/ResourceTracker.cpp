/*
 * Holds a shared reference to each registered resource, and lets go of it and disposes it at its
 * COMPLETED or DISPOSED event.
 */
#include "card_games/client_core/resources/ResourceTracker.h"

namespace qrn::card_games::client_core {

ResourceTracker::~ResourceTracker() {
    clearResources();
}

void ResourceTracker::registerResource(std::shared_ptr<Resource> resource) {
    platform::Subscriptions subscriptions;
    // Both are needed, since a resource that is disposed while it runs never reports COMPLETED.
    for (const auto type : {ResourceEvent::COMPLETED, ResourceEvent::DISPOSED})
        subscriptions += resource->addEventListener(type, this, &ResourceTracker::resource_ended);
    _resources.push_back({std::move(resource), std::move(subscriptions)});
}

void ResourceTracker::registerAndRun(const std::shared_ptr<Resource>& resource) {
    registerResource(resource);
    resource->run();
}

void ResourceTracker::unregister(const Resource& resource) {
    std::erase_if(
        _resources, [&resource](const Tracked& each) { return each.resource.get() == &resource; });
}

void ResourceTracker::clearResources() {
    // The list is emptied first, so that changes to it during a disposal do not disturb this loop.
    // The subscriptions go before the disposal, whose DISPOSED event would otherwise lead to
    // resource_ended.
    for (Tracked& each : std::exchange(_resources, {})) {
        each.subscriptions.clear();
        each.resource->dispose();
    }
}

void ResourceTracker::resource_ended(ResourceEvent& event) {
    unregister(event.resource);
    event.resource.dispose();
}

} // namespace qrn::card_games::client_core
