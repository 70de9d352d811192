#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScrollArea>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "ErrorText.h"
#include "Exports.h"
#include "RoadDrawing.h"
#include "RoadImage.h"

namespace drevanto {
namespace {

constexpr int kCell = 12;
constexpr int kGap = 2;

// Draws a derived road on a picture as the window does.
void DrawRoad(RoadImage& image, const std::string& road) {
    image.SetRoad(road, nullptr);
    image.Draw(kCell, kGap, false, RoadStyle{});
}

// 60 one-bead columns and then a column of 50 Banker beads: a picture far
// wider and taller than it was made, whose newest bead lies at its far corner.
std::string LongRoad() {
    std::string road;
    for (int i = 0; i < 30; ++i) road += "BP";
    return road + std::string(50, 'B');
}

class ExportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        image->resize(200, 100);
        DrawRoad(*image, road);
    }
    QString PathIn(const QString& name) const { return folder.filePath(name); }
    QString MissingFolderPath(const QString& name) const { return folder.filePath("missing/" + name); }
    QSize PictureSize() const { return image->PictureSize(); }
    // The centre of the newest bead, far outside the part in view.
    QPoint NewestBeadCentre() const {
        const BeadCell& bead = image->NewestBead();
        return QPoint(bead.x + kCell / 2, bead.y + kCell / 2);
    }

    QTemporaryDir folder;
    const std::string road = LongRoad();
    std::unique_ptr<RoadImage> owned = std::make_unique<RoadImage>(800, 500);
    RoadImage* image = owned.get();
};

TEST_F(ExportsTest, PngHoldsTheWholePicture) {
    ASSERT_GT(PictureSize().width(), 800);
    ASSERT_GT(PictureSize().height(), 500);
    ASSERT_GT(NewestBeadCentre().x(), 800);
    ASSERT_GT(NewestBeadCentre().y(), 500);

    const QString path = PathIn("road.png");
    SaveImagePng(WholePicture(*image), path);
    QImage saved(path, "PNG");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), PictureSize());
    EXPECT_EQ(saved.pixelColor(NewestBeadCentre()), QColor(255, 0, 0));
    EXPECT_EQ(saved.pixelColor(6, 6), QColor(255, 0, 0));        // the first bead
    EXPECT_EQ(saved.pixelColor(20, 6), QColor(0, 0, 255));       // the second
    EXPECT_EQ(saved.pixelColor(13, 40), QColor(192, 192, 192));  // a grid line
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), image->Render(QRect(QPoint(0, 0), PictureSize())));
}

TEST_F(ExportsTest, ClipboardReceivesTheWholePicture) {
    CopyImageToClipboard(WholePicture(*image));
    const QImage copied = QGuiApplication::clipboard()->image();
    if (copied.isNull()) GTEST_SKIP() << "this platform keeps no clipboard image";
    EXPECT_EQ(copied.size(), PictureSize());
    EXPECT_EQ(copied.pixelColor(NewestBeadCentre()), QColor(255, 0, 0));
}

TEST_F(ExportsTest, CsvIsWrittenByteForByteOverAnOlderFile) {
    const QString path = PathIn("ledger.csv");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(500, 'x'));
    }
    const QByteArray csv(
        "\xEF\xBB\xBF"
        "a,\"b,c\"\r\n");
    SaveLedgerCsv(csv, path);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), csv);
}

// A save that cannot be done says where it failed and leaves no file behind.
TEST_F(ExportsTest, FailedSaveThrowsAndLeavesNoFile) {
    struct Case {
        const char* name;
        QString path;
        std::function<void(const QString&)> save;
    };
    const Case cases[] = {
        {"picture into a missing folder", MissingFolderPath("road.png"),
         [this](const QString& path) { SaveImagePng(WholePicture(*image), path); }},
        {"ledger into a missing folder", MissingFolderPath("ledger.csv"),
         [](const QString& path) { SaveLedgerCsv("a,b\r\n", path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.save(c.path);
            ADD_FAILURE() << "no error";
        } catch (const TextError& e) {
            EXPECT_EQ(e.Text(), "Unable to write to " + c.path);
        }
        EXPECT_FALSE(QFile::exists(c.path));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
}

}  // namespace
}  // namespace drevanto
