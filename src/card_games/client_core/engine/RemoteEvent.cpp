/*
 * Builds each event in a factory that pairs the type with the fields belonging to it. The other
 * fields keep their defaults, so a listener must go by the type before it reads any of them.
 */
#include "card_games/client_core/engine/RemoteEvent.h"

namespace qrn::card_games::client_core {

RemoteEvent RemoteEvent::networkError() {
    return RemoteEvent(NETWORK_ERROR);
}

RemoteEvent RemoteEvent::queueStatus(int seconds) {
    RemoteEvent event(QUEUE_STATUS_RECEIVED);
    event.seconds = seconds;
    return event;
}

RemoteEvent RemoteEvent::emote(std::string expression, std::string playerId) {
    RemoteEvent event(EMOTE_RECEIVED);
    event.expression = std::move(expression);
    event.playerId = std::move(playerId);
    return event;
}

RemoteEvent RemoteEvent::avatars(AvatarsReply reply) {
    RemoteEvent event(AVATARS_RECEIVED);
    event.reply = std::move(reply);
    return event;
}

} // namespace qrn::card_games::client_core
