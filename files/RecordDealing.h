#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>

#include "GameRecord.h"
#include "IniLines.h"
#include "RecordSections.h"

// The section "Dealing" of a record file: the hands as dealt, read and
// written (the section's form: RecordFile.h).
namespace drevanto::record_file {

// The first value of each key of the section "Dealing".
struct DealingValues {
    std::array<QByteArray, kDealingKeys.size()> values;
    std::array<bool, kDealingKeys.size()> found{};

    // An entry line of the section.
    void Take(QByteArrayView line);
};

// The hands as dealt, read into the record and kept where they agree with
// its hands; how many items disagreed.
int ReadDealing(const DealingValues& dealing, GameRecord& record);

// The value of one key of the section "Dealing", as the record has it, and
// whether the key is written: the keys of the shoes' history only for a
// record that keeps more of it than the other keys say.
QString DealingText(const GameRecord& record, DealingKey key);
bool DealingWritten(const GameRecord& record, DealingKey key);

}  // namespace drevanto::record_file
