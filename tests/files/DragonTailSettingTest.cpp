#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "SettingsFile.h"

namespace drevanto {
namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Off when the entry is missing or holds anything but 1; written as 1 or 0
// in a section of its own, the rest of the file left as it was.
TEST(DragonTailSettingTest, ReadWrittenAndTheRestLeftAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Drevanto.ini"));
    EXPECT_FALSE(ReadDragonTail(path));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Shoe]\r\nDecks=6\r\n[Board]\r\nDragonTail=yes\r\n");
    }
    EXPECT_FALSE(ReadDragonTail(path));
    WriteDragonTail(path, QStringLiteral("Drevanto.ini"), true);
    EXPECT_TRUE(ReadDragonTail(path));
    EXPECT_EQ(Read(path), QByteArray("[Shoe]\r\nDecks=6\r\n[Board]\r\nDragonTail=1\r\n"));
    WriteDragonTail(path, QStringLiteral("Drevanto.ini"), false);
    EXPECT_FALSE(ReadDragonTail(path));
    EXPECT_EQ(ReadShoeDecks(path), 6);
}

}  // namespace
}  // namespace drevanto
