#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "QtFileDialogs.h"
#include "QtPrinters.h"

namespace drevanto {
namespace {

// Answers the next file dialog that opens: answer sees it and decides.
void AnswerNextDialog(const std::function<void(QFileDialog&)>& answer) {
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

class QtFileDialogsTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QtFileDialogs dialogs;
    const QString workingDirectory = QDir::currentPath();
};

// The save dialog: the record filter, ".BAC" added to a bare name, no
// question over an existing file, the last name offered again, and the
// working directory left where it was.
TEST_F(QtFileDialogsTest, SaveDialogAddsTheExtensionAndOffersTheLastName) {
    QFile existing(folder.filePath(QStringLiteral("game.BAC")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QStringList filters;
    AnswerNextDialog([&](QFileDialog& dialog) {
        filters = dialog.nameFilters();
        EXPECT_EQ(QDir(dialog.directory()).absolutePath(), workingDirectory);
        dialog.selectFile(folder.filePath(QStringLiteral("game")));
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    EXPECT_EQ(dialogs.SaveRecordPath(nullptr), folder.filePath(QStringLiteral("game.BAC")));
    EXPECT_EQ(filters, QStringList{QStringLiteral("百家樂檔案 (*.BAC)")});

    QStringList offered;
    AnswerNextDialog([&](QFileDialog& dialog) {
        offered = dialog.selectedFiles();
        dialog.reject();
    });
    EXPECT_EQ(dialogs.SaveRecordPath(nullptr), std::nullopt);
    EXPECT_EQ(offered, QStringList{folder.filePath(QStringLiteral("game.BAC"))});
    EXPECT_EQ(QDir::currentPath(), workingDirectory);
}

// The open dialog takes a name that does not exist (an empty record).
TEST_F(QtFileDialogsTest, OpenDialogTakesANameThatDoesNotExist) {
    AnswerNextDialog([&](QFileDialog& dialog) {
        dialog.selectFile(folder.filePath(QStringLiteral("new")));
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    EXPECT_EQ(dialogs.OpenRecordPath(nullptr), folder.filePath(QStringLiteral("new.BAC")));
    EXPECT_EQ(QDir::currentPath(), workingDirectory);
}

TEST(WithRecordExtension, AddsBacOnlyToABareName) {
    EXPECT_EQ(WithRecordExtension(QStringLiteral("/tmp/game")), "/tmp/game.BAC");
    EXPECT_EQ(WithRecordExtension(QStringLiteral("/tmp/game.bac")), "/tmp/game.bac");
    EXPECT_EQ(WithRecordExtension(QStringLiteral("/tmp/v1.2/game")), "/tmp/v1.2/game.BAC");
    EXPECT_EQ(WithRecordExtension(QString()), QString());
}

}  // namespace
}  // namespace drevanto
