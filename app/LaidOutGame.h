#pragma once

#include <QChar>
#include <QString>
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
    // How many items of a record file's hands as dealt disagreed with its
    // hands and were set aside in reading it; the player is told once it is
    // on show.
    int setAside = 0;
};

LaidOutGame LayOutGame(GameRecord record, std::optional<int> backCount = std::nullopt);

// The record file at path read and laid out, however it was named (the open
// dialog, the command line), counting what was set aside. Throws what
// reading it throws.
LaidOutGame LayOutRecordFile(const QString& path, QChar decimalSeparator);

}  // namespace drevanto
