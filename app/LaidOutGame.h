#pragma once

#include <array>
#include <optional>

#include "GameRecord.h"
#include "GameSession.h"
#include "RoadDrawing.h"

namespace drevanto {

// A game laid out to take the place of the one on show: the session's part
// made ready (the rows with room to grow, the derived roads) and the four
// pictures' layouts, that is everything that can fail for want of memory, so
// that putting it in place cannot. Needs no window: a record read on a thread
// of its own is laid out there.
struct LaidOutGame {
    GameSession::Prepared session;
    // The main road's, then the big eye road's, the small road's and the
    // cockroach road's.
    std::array<RoadLayout, 4> layouts;
};

LaidOutGame LayOutGame(GameRecord record, std::optional<int> backCount = std::nullopt);

}  // namespace drevanto
