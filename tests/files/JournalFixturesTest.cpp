#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <optional>

#include "FileTestSupport.h"
#include "JournalCodec.h"
#include "RecordFile.h"

namespace drevanto {
namespace {

using testing_support::ReadBytes;

// Journals as the program wrote them before its journal was reshaped, kept
// beside the record each one holds (written as a record file). Between them
// they hold an entry of every kind; they must recover, byte for byte, to the
// game they held then.
struct Kept {
    const char* name;
    const char* kinds;  // the entries' kinds, in order
    const char* mainRoad;
    int backCount;
    bool damaged;
};

const Kept kKept[] = {
    // carried totals, hands in both decimal separators, step backs, a trial
    {"hands", "SHHHBBTHB", "B", 1, false},
    // decks changed, cards burned and one returned, dealt hands with cards
    // and with marks alone, a step back over cards, a new shoe, a trial
    // hand with cards
    {"dealing", "SKCCRDDDBDNDCT", "BPPT", 0, false},
    // a snapshot of a dealt game made while a trial hand stood, and a last
    // entry cut short
    {"snapshot-cut", "SNKH", "B", 0, true},
};

QString Fixture(const char* name, const char* suffix) {
    return QStringLiteral(DREVANTO_JOURNAL_FIXTURES) + QLatin1String(name) + QLatin1String(suffix);
}

QByteArray AsRecordFile(const GameRecord& record) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteRecordTo(buffer, record, u'.'));
    return buffer.data();
}

// The kinds of the entries in a journal's bytes, read by their heads alone.
std::string KindsOf(const QByteArray& bytes) {
    std::string kinds;
    for (qsizetype pos = kJournalMagicLength; pos + 9 <= bytes.size();) {
        const auto length = std::uint32_t(std::uint8_t(bytes[pos])) | std::uint32_t(std::uint8_t(bytes[pos + 1])) << 8 |
                            std::uint32_t(std::uint8_t(bytes[pos + 2])) << 16 |
                            std::uint32_t(std::uint8_t(bytes[pos + 3])) << 24;
        kinds.push_back(bytes[pos + 8]);
        pos += 8 + qsizetype(length);
    }
    return kinds;
}

TEST(JournalFixturesTest, JournalsWrittenBeforeRecoverToTheGamesTheyHeld) {
    for (const Kept& kept : kKept) {
        SCOPED_TRACE(kept.name);
        const QByteArray bytes = ReadBytes(Fixture(kept.name, ".journal"));
        ASSERT_EQ(KindsOf(bytes), kept.kinds);
        const std::optional<RecoveredGame> read = ReadJournal(bytes);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->record.MainRoad, kept.mainRoad);
        EXPECT_EQ(read->backCount, kept.backCount);
        EXPECT_EQ(read->damaged, kept.damaged);
        EXPECT_EQ(AsRecordFile(read->record), ReadBytes(Fixture(kept.name, ".expected")));
    }
}

}  // namespace
}  // namespace drevanto
