#pragma once

#include <QByteArrayView>
#include <QChar>
#include <optional>

#include "GameRecord.h"
#include "RecordFileAccess.h"

// A record read from the lines of its file (the file's form: RecordFile.h):
// the file is walked twice, first for "General", which says how many hands
// there are, then for the cells of those hands and the section "Dealing".
// Nothing when the lines have neither "General" nor a column section: then
// they hold no record at all. setAside, when given, is how many items of the
// hands as dealt disagreed with the hands.
namespace drevanto::record_file {

std::optional<GameRecord> ReadRecordFromBytes(QByteArrayView bytes, QChar decimalSeparator, int* setAside);
// From disk, a piece at a time: the file never lies in memory whole.
std::optional<GameRecord> ReadRecordFromFile(const PlainFile& file, QChar decimalSeparator, int* setAside);

}  // namespace drevanto::record_file
