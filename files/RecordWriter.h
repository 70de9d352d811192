#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QIODevice>

#include "GameRecord.h"

// The record file written out a piece at a time, through a buffer of its
// own (the file's form: RecordFile.h).
namespace drevanto::record_file {

// The whole file: what the old file holds besides the record, then
// "General" and the nine column sections, one after the other, and
// "Dealing" for a game that has any of it; false when the device fails.
bool WriteRecordFile(QIODevice& device, const GameRecord& record, QByteArrayView otherSections,
                     QChar decimalSeparator);

}  // namespace drevanto::record_file
