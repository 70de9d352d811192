#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QSlider>

#include "Exports.h"
#include "MainFormFixture.h"
#include "RoadImage.h"
#include "TailOracle.h"

namespace drevanto {
namespace {

class DragonTailWindowTest : public MainFormTest {
protected:
    QAction* Toggle() { return form->findChild<QAction*>(QStringLiteral("ActionDragonTail")); }
    RoadImage* MainRoad() { return form->findChild<RoadImage*>(QStringLiteral("ImageMainRoad")); }
    QImage Shown(RoadImage* image) { return image->Render(QRect(QPoint(0, 0), image->PictureSize())); }
};

// Off, as it starts, the roads are drawn as they always were: turning the
// tail on and off again gives back the very pixels and size.
TEST_F(DragonTailWindowTest, OffByDefaultAndOffAgainDrawsAsAlways) {
    ASSERT_NE(Toggle(), nullptr);
    EXPECT_FALSE(Toggle()->isChecked());
    Hands("BBBBBBBBBPPTBPB");
    const QImage before = Shown(MainRoad());
    EXPECT_EQ(MainRoad()->PictureSize(), QSize(1500, 800));
    Toggle()->trigger();
    EXPECT_NE(Shown(MainRoad()), before);
    Toggle()->trigger();
    EXPECT_FALSE(Toggle()->isChecked());
    EXPECT_EQ(MainRoad()->PictureSize(), QSize(1500, 800));
    EXPECT_EQ(Shown(MainRoad()), before);
    // the ninth Banker still lies in row 8 of column 0
    EXPECT_NE(before.pixelColor(3, 8 * 27 + 12), QColor(Qt::white));
}

// On, the main road is six rows high and every bead lies on its cell of the
// table's board; nothing scrolls up or down, and the PNG export is what the
// screen shows.
TEST_F(DragonTailWindowTest, OnTheRoadLiesOnSixRowsWithItsTail) {
    Toggle()->trigger();
    const char* road = "BBBBBBBBBPPPPPPPPTBBB";
    Hands(road);
    RoadImage* image = MainRoad();
    EXPECT_EQ(image->PictureSize().height(), 6 * 27);
    EXPECT_EQ(image->verticalScrollBar()->maximum(), 0);
    const QImage shown = Shown(image);
    std::set<std::pair<int, int>> taken;
    for (const OracleCell& cell : PlaceOnTableBoard(road).beads) {
        taken.insert({cell.column, cell.row});
        // the left of the ring, in its colour
        EXPECT_NE(shown.pixelColor(cell.column * 27 + 3, cell.row * 27 + 12), QColor(Qt::white))
            << cell.column << "," << cell.row;
    }
    for (int column = 0; column < 8; ++column) {
        for (int row = 0; row < 6; ++row) {
            if (taken.count({column, row})) continue;
            EXPECT_EQ(shown.pixelColor(column * 27 + 3, row * 27 + 12), QColor(Qt::white))
                << column << "," << row;
        }
    }
    EXPECT_EQ(WholePicture(*image), shown);
}

// At every zoom that has room for six rows in the box, the main road needs
// no scrolling up or down; so do the derived roads.
TEST_F(DragonTailWindowTest, NoVerticalScrollingAtAnyZoomThatShowsSixRows) {
    Toggle()->trigger();
    Hands("BBBBBBBBBBBBBBPBPBPBPBPBPBPBPBPBPBPBPBPBPBPPPPPPPPPPP");
    RoadImage* image = MainRoad();
    QSlider* slider = form->findChild<QSlider*>(QStringLiteral("TrackBarMainRoad"));
    int checked = 0;
    for (int cell = slider->minimum(); cell <= slider->maximum(); ++cell) {
        slider->setValue(cell);
        EXPECT_EQ(image->PictureSize().height(), 6 * (cell + 2));
        if (6 * (cell + 2) > image->viewport()->height()) continue;
        EXPECT_EQ(image->verticalScrollBar()->maximum(), 0) << cell;
        ++checked;
    }
    EXPECT_GT(checked, 10);
    for (const char* name : {"ImageBigEyeRoad", "ImageSmallRoad", "ImageCockroachRoad"}) {
        RoadImage* derived = form->findChild<RoadImage*>(QString::fromLatin1(name));
        EXPECT_EQ(derived->PictureSize().height(), 6 * 14) << name;
        EXPECT_EQ(derived->verticalScrollBar()->maximum(), 0) << name;
    }
}

// The tail is a way of drawing only: the derived roads' entries, the ask-road
// and the counts beside the main road are those of the plain columns.
TEST_F(DragonTailWindowTest, TheAskRoadAndTheCountsStayThoseOfThePlainColumns) {
    Hands("BBBBBBBBBPPPPPPPPBPBBPTPPPPPPPPBBB");
    QWidget* strip = form->findChild<QWidget*>(QStringLiteral("AskRoadStripMain"));
    ASSERT_NE(strip, nullptr);
    const QImage plain = strip->grab().toImage();
    const std::string bigEye = form->Session().Derived().bigEye;
    Toggle()->trigger();
    EXPECT_EQ(strip->grab().toImage(), plain);
    EXPECT_EQ(form->Session().Derived().bigEye, bigEye);
    Hand('P');
    const QImage onBoard = strip->grab().toImage();
    Toggle()->trigger();
    EXPECT_EQ(strip->grab().toImage(), onBoard);
}

// The choice is kept in the settings file's own section and comes back at
// the next start.
TEST_F(DragonTailWindowTest, KeptInTheSettingsFileForTheNextStart) {
    Toggle()->trigger();
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("[Board]")) << text.constData();
    EXPECT_TRUE(text.contains("DragonTail=1")) << text.constData();
    file.close();
    CreateForm();
    EXPECT_TRUE(Toggle()->isChecked());
    Hands("BBBBBBBBB");
    EXPECT_EQ(MainRoad()->PictureSize().height(), 6 * 27);
    Toggle()->trigger();
    CreateForm();
    EXPECT_FALSE(Toggle()->isChecked());
}

// A settings file that cannot be written: the roads turn at once all the
// same, then the error names the file as the program calls it.
TEST_F(DragonTailWindowTest, AnUnwritableFileReportsAfterTheRoadsTurn) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Drevanto.ini")));  // a folder in its place
    Hands("BBBBBBBBB");
    Toggle()->trigger();
    EXPECT_EQ(prompter.errors, QStringList{"Unable to write to .\\Drevanto.ini."});
    EXPECT_EQ(MainRoad()->PictureSize().height(), 6 * 27);
}

}  // namespace
}  // namespace drevanto
