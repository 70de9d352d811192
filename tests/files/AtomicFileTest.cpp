#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "AtomicFile.h"
#include "FailingFileSystem.h"
#include "FileTestSupport.h"

namespace drevanto {
namespace {

using testing_support::FailingFileSystem;
using testing_support::ReadBytes;

// Pieces short and long, as the writers hand them over: a few bytes, a piece
// longer than any buffer, a few more, the long one again.
QByteArray WritePieces(QIODevice& device) {
    QByteArray long_(300 * 1024, '\0');
    for (qsizetype i = 0; i < long_.size(); ++i) long_[i] = char('a' + i % 26);
    QByteArray written;
    for (const QByteArray& piece : {QByteArray("head,"), long_, QByteArray("middle,"), long_}) {
        if (device.write(piece) != piece.size()) return {};
        written += piece;
    }
    return written;
}

class AtomicFileTest : public testing::Test {
protected:
    QString Path() const { return dir_.filePath(QStringLiteral("out.csv")); }
    void Old() const {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    QTemporaryDir dir_;
};

TEST_F(AtomicFileTest, ShortAndLongPiecesArriveInOrder) {
    QByteArray written;
    ASSERT_TRUE(ReplaceFileWith(Path(), [&](QIODevice& device) {
        written = WritePieces(device);
        return !written.isEmpty();
    }));
    EXPECT_EQ(ReadBytes(Path()), written);
}

// A long piece goes to the disk without the buffer: a write that fails
// there, or any later step, leaves the old file and nothing else.
TEST_F(AtomicFileTest, EveryFailedStepOfALongWriteKeepsTheOldFile) {
    Old();
    int steps = 0;
    {
        FailingFileSystem count(dir_.path());
        ASSERT_TRUE(
            ReplaceFileWith(Path(), [](QIODevice& device) { return !WritePieces(device).isEmpty(); }));
        steps = count.steps;
    }
    ASSERT_GE(steps, 6);
    for (int n = 1; n <= steps; ++n) {
        SCOPED_TRACE(n);
        Old();
        bool failed;
        {
            FailingFileSystem failing(dir_.path(), n);
            failed =
                !ReplaceFileWith(Path(), [](QIODevice& device) { return !WritePieces(device).isEmpty(); });
        }
        EXPECT_TRUE(failed);
        // the folder's sync comes after the rename: the new file stands
        if (n < steps) {
            EXPECT_EQ(ReadBytes(Path()), QByteArray("old"));
        }
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.csv")});
    }
}

}  // namespace
}  // namespace drevanto
