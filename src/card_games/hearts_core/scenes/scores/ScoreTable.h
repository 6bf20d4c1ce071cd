#pragma once

#include "card_games/client_core/widgets/ScaledTable.h"

namespace qrn::card_games::hearts_core {

// An empty table in the look of the scores screen. `kind` ends the names of its header and its background.
std::shared_ptr<client_core::ScaledTable> makeScoreTable(const std::string& kind,
                                                         const platform::Rectangle& area);

// How long a score table takes to scroll to where its new rows begin.
inline constexpr double SCORE_TABLE_SCROLL_SECONDS = 0.5;

} // namespace qrn::card_games::hearts_core
