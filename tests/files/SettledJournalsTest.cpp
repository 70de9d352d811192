/*
 * Checks the notes kept about journal files: Note records a journal, Holds tells whether the file
 * at that path is still the one noted, and Forget drops it. The notes live in a file, so a second
 * object on the same path sees them.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "FileTestSupport.h"
#include "SettledJournals.h"

namespace drevanto {
namespace {

using testing_support::WriteBytes;

TEST(SettledJournals, ANotedJournalIsHeldUntilItChangesOrIsForgotten) {
    QTemporaryDir dir;
    // The state folder does not exist yet, so the first Note has to create it.
    const QString notes = dir.filePath(QStringLiteral("state/settled-journals"));
    const QString first = dir.filePath(QStringLiteral("first.journal"));
    const QString second = dir.filePath(QStringLiteral("second.journal"));
    WriteBytes(first, "first");
    WriteBytes(second, "second");
    SettledJournals settled(notes);
    EXPECT_FALSE(settled.Holds(first));
    ASSERT_TRUE(settled.Note(first));
    ASSERT_TRUE(settled.Note(second));
    EXPECT_TRUE(SettledJournals(notes).Holds(first));  // kept in the file
    EXPECT_TRUE(settled.Holds(second));

    WriteBytes(second, "second, longer");  // another journal now
    EXPECT_FALSE(settled.Holds(second));
    settled.Forget(first);
    EXPECT_FALSE(settled.Holds(first));
    QFile::remove(second);
    // Forgetting must work even though the journal itself is already deleted.
    settled.Forget(second);
    EXPECT_FALSE(QFile::exists(notes));  // nothing left to note
}

TEST(SettledJournals, NothingIsNotedWithoutAFileOrAJournal) {
    QTemporaryDir dir;
    const QString journal = dir.filePath(QStringLiteral("a.journal"));
    WriteBytes(journal, "a");
    // Braces are needed: with parentheses this line would declare a function.
    SettledJournals none{QString()};
    EXPECT_FALSE(none.Note(journal));
    EXPECT_FALSE(none.Holds(journal));
    SettledJournals settled(dir.filePath(QStringLiteral("notes")));
    EXPECT_FALSE(settled.Note(dir.filePath(QStringLiteral("missing.journal"))));
}

}  // namespace
}  // namespace drevanto
