#pragma once

#include "card_games/client_core/engine/AvatarsReply.h"
#include "platform/runtime/Event.h"

namespace qrn::card_games::client_core {

// What an engine has to tell besides the game's log. The local engine raises only emotes and avatars.
class RemoteEvent : public platform::Event {
public:
    static constexpr platform::EventType<RemoteEvent> NETWORK_ERROR{"remote_event_network_error"};
    static constexpr platform::EventType<RemoteEvent> QUEUE_STATUS_RECEIVED{
        "remote_event_queue_status_received"};
    static constexpr platform::EventType<RemoteEvent> EMOTE_RECEIVED{"remote_event_emote_received"};
    static constexpr platform::EventType<RemoteEvent> AVATARS_RECEIVED{"remote_event_avatars_received"};

    static RemoteEvent networkError();
    static RemoteEvent queueStatus(int seconds);
    static RemoteEvent emote(std::string expression, std::string playerId);
    static RemoteEvent avatars(AvatarsReply reply);

    // Of a queue status: the wait before the game starts, 0 when it is not known.
    int seconds = 0;

    // Of an emote.
    std::string expression;
    std::string playerId;

    // Of received avatars.
    AvatarsReply reply;

private:
    explicit RemoteEvent(platform::EventType<RemoteEvent> type) : Event(type) {}
};

} // namespace qrn::card_games::client_core
