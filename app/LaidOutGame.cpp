#include "LaidOutGame.h"

#include <utility>

#include "RecordFile.h"

namespace drevanto {

LaidOutGame LayOutGame(GameRecord record, std::optional<int> backCount) {
    GameSession::Prepared session = GameSession::Prepare(std::move(record));
    session.backCount = backCount;
    std::array<RoadLayout, 4> layouts = {
        RoadLayout::Of(session.record.MainRoad), RoadLayout::Of(session.derived.bigEye),
        RoadLayout::Of(session.derived.small), RoadLayout::Of(session.derived.cockroach)};
    return LaidOutGame{std::move(session), std::move(layouts), 0};
}

LaidOutGame LayOutRecordFile(const QString& path, QChar decimalSeparator) {
    int setAside = 0;
    LaidOutGame game = LayOutGame(LoadRecordFile(path, decimalSeparator, &setAside));
    game.setAside = setAside;
    return game;
}

}  // namespace drevanto
