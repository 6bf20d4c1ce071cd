#pragma once

#include "card_games/client_core/resources/Resource.h"

namespace qrn::card_games::client_core {

// Owns the running resources of a scene or a manager, of which it is a member. It disposes each one when it
// completes, and the rest when it goes itself.
class ResourceTracker {
public:
    ResourceTracker() = default;
    ResourceTracker(const ResourceTracker&) = delete;
    ResourceTracker& operator=(const ResourceTracker&) = delete;
    ~ResourceTracker();

    void registerResource(std::shared_ptr<Resource> resource);
    void registerAndRun(const std::shared_ptr<Resource>& resource);
    void unregister(const Resource& resource);

    // Makes a resource, registers it and runs it.
    template <class Kind, class... Arguments>
    std::shared_ptr<Kind> run(Arguments&&... arguments) {
        auto resource = std::make_shared<Kind>(std::forward<Arguments>(arguments)...);
        registerAndRun(resource);
        return resource;
    }

    void clearResources();
    void dispose() { clearResources(); }

private:
    struct Tracked {
        std::shared_ptr<Resource> resource;
        platform::Subscriptions subscriptions;
    };

    void resource_ended(ResourceEvent& event);

    std::vector<Tracked> _resources;
};

} // namespace qrn::card_games::client_core
