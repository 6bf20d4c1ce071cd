#pragma once

namespace qrn::card_games::hearts_core {

// Who runs the rules of a game: HeartsLocal on this device, or the server through HeartsRemote.
enum class EngineKind { LOCAL, REMOTE };

} // namespace qrn::card_games::hearts_core
