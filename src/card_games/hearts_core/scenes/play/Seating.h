#pragma once

#include "card_games/client_core/engine/LogEntry.h"
#include "card_games/hearts_core/scenes/ResultOptions.h"
#include "platform/runtime/Disposable.h"

namespace qrn::card_games::client_core {
class AvatarEvent;
class IEngine;
class RemoteEvent;
} // namespace qrn::card_games::client_core

namespace qrn::card_games::hearts_core {

class TableView;

// Who sits where at the table, with which points, cards, avatar and expression. The table owns it.
class Seating : public platform::Disposable {
public:
    Seating(TableView& view, client_core::IEngine& engine);

    // Throws a BadEntry for a player who is not seated.
    int indexForPlayerId(const std::string& playerId) const;
    // Empty until the engine has named the avatars.
    const PlayerData& playerData() const { return _playerData; }

    // The entries come in batches of four, the last of which seats the players.
    void applySeat(const client_core::LogEntry& entry);
    void setDisconnected(const std::string& playerId, bool disconnected);

private:
    void seatPlayers();
    void fillSeat(int seat, const client_core::LogEntry& entry);
    void loadAvatars();
    void updateAvatars(client_core::RemoteEvent& event);

    void seat_clicked(const std::string& playerId);
    void picker_expressionSelected(client_core::AvatarEvent& event);
    void engine_emoteReceived(client_core::RemoteEvent& event);

    TableView& _view;
    client_core::IEngine& _engine;
    std::vector<client_core::LogEntry> _seatEntries;
    // By seat; empty until the first batch is complete.
    std::vector<std::string> _playerIds;
    bool _avatarsLoaded = false;
    PlayerData _playerData;
};

} // namespace qrn::card_games::hearts_core
