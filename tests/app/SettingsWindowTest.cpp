#include <QDir>
#include <QFile>
#include <QPlainTextEdit>

#include "ColorBox.h"
#include "MainFormFixture.h"
#include "RoadImage.h"
#include "WindowProbe.h"

namespace drevanto {
namespace {

class SettingsWindowTest : public MainFormTest {
protected:
    QByteArray SettingsBytes() {
        QFile file(SettingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList Presets(const QComboBox* box) {
        QStringList list;
        for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
        return list;
    }
    // The setup dialog closes with OK after edit has changed it.
    void Confirm(const std::function<void(TSetupDlg&)>& edit = {}) {
        setupAnswer = [edit](TSetupDlg& dialog) {
            if (edit) edit(dialog);
            return true;
        };
        Child<QPushButton>(*form, "ButtonSetup")->click();
    }
};

const QByteArray kDefaultSettings =
    "[Color]\r\nBanker=255\r\nBankerWin=191\r\nBankerLose=4210943\r\nPlayer=16711680\r\n"
    "PlayerWin=12517376\r\nPlayerLose=16728128\r\n"
    "[BetBanker]\r\n0=1000\r\n1=2000\r\n2=3000\r\n"
    "[BetPlayer]\r\n0=1000\r\n1=2000\r\n2=3000\r\n"
    "[BetTie]\r\n0=1000\r\n1=2000\r\n2=3000\r\n";

// OK with every value at its default and no settings file yet writes the
// example file; the next start reads the same settings back.
TEST_F(SettingsWindowTest, DefaultsConfirmedWriteTheExampleFile) {
    Confirm();
    EXPECT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(' ').toStdString();
    EXPECT_EQ(SettingsBytes(), kDefaultSettings);

    CreateForm();
    EXPECT_EQ(form->Palette(), RoadPalette{});
    EXPECT_EQ(Presets(Child<QComboBox>(*form, "ComboBoxBetTie")), (QStringList{"1000", "2000", "3000"}));
}

// The program makes the setup dialog just after the window's first frame; a
// click before that still gets a dialog.
TEST_F(SettingsWindowTest, SetupWorksBeforeTheProgramMadeTheDialog) {
    form->UseSetupDialog(nullptr);
    Confirm([](TSetupDlg& dialog) { dialog.ColorBoxBanker->SetSelected(0x00FF00); });
    EXPECT_EQ(form->Palette().Banker, 0x00FF00u);
    // the dialog it made serves the next click too
    Confirm([](TSetupDlg& dialog) { dialog.ColorBoxPlayer->SetSelected(0x00FFFF); });
    EXPECT_EQ(form->Palette().Player, 0x00FFFFu);
}

TEST_F(SettingsWindowTest, CancelWritesAndChangesNothing) {
    setupAnswer = [](TSetupDlg& dialog) {
        dialog.ColorBoxBanker->SetSelected(0x00FF00);
        dialog.MemoBetBanker->setPlainText(QStringLiteral("5"));
        return false;
    };
    Child<QPushButton>(*form, "ButtonSetup")->click();
    EXPECT_FALSE(QFile::exists(SettingsPath()));
    EXPECT_EQ(form->Palette(), RoadPalette{});
    EXPECT_EQ(Presets(Child<QComboBox>(*form, "ComboBoxBetBanker")), (QStringList{"1000", "2000", "3000"}));
}

// New colours and lists are in force at once, a typed stake stays, and the
// roads are redrawn in the new colour.
TEST_F(SettingsWindowTest, ConfirmedSettingsAreInForceAtOnce) {
    Hand('B');
    Stakes("150");
    Confirm([](TSetupDlg& dialog) {
        dialog.ColorBoxBanker->SetSelected(0x00FF00);  // green
        dialog.MemoBetBanker->setPlainText(QStringLiteral("10\n\n30\n"));
        dialog.MemoBetTie->setPlainText(QString());
    });
    EXPECT_EQ(form->Palette().Banker, 0x00FF00u);
    EXPECT_EQ(Presets(Child<QComboBox>(*form, "ComboBoxBetBanker")), (QStringList{"10", "", "30"}));
    EXPECT_TRUE(Presets(Child<QComboBox>(*form, "ComboBoxBetTie")).isEmpty());
    EXPECT_EQ(Child<QComboBox>(*form, "ComboBoxBetBanker")->currentText(), "150");
    // The main road's ring has no mark (no stakes): the plain Banker colour.
    const QImage picture = Child<RoadImage>(*form, "ImageMainRoad")->Render(QRect(0, 0, 27, 27));
    EXPECT_EQ(picture.pixelColor(12, 2), QColor(0, 255, 0));
    EXPECT_TRUE(SettingsBytes().contains("[BetBanker]\r\n0=10\r\n1=\r\n2=30\r\n"));
    EXPECT_FALSE(SettingsBytes().contains("[BetTie]"));

    CreateForm();  // an emptied list is the defaults at the next start
    EXPECT_EQ(Presets(Child<QComboBox>(*form, "ComboBoxBetTie")), (QStringList{"1000", "2000", "3000"}));
    EXPECT_EQ(Presets(Child<QComboBox>(*form, "ComboBoxBetBanker")), (QStringList{"10", "", "30"}));
    EXPECT_EQ(form->Palette().Banker, 0x00FF00u);
}

// A settings file that cannot be written: the new settings are in force and
// drawn first, then the error names the file as the program calls it.
TEST_F(SettingsWindowTest, UnwritableFileReportsAfterTheSettingsTakeEffect) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Drevanto.ini")));  // a folder in its place
    Confirm([](TSetupDlg& dialog) { dialog.ColorBoxPlayer->SetSelected(0x00FFFF); });
    EXPECT_EQ(prompter.errors, QStringList{"Unable to write to .\\Drevanto.ini."});
    EXPECT_EQ(form->Palette().Player, 0x00FFFFu);
}

TEST_F(SettingsWindowTest, StartUpReadsColoursAndPresetsFromTheFile) {
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Color]\r\nBanker=$FF00\r\nPlayer=red\r\n[BetPlayer]\r\n1=50\r\n2=60\r\n5=90\r\n");
    file.close();
    CreateForm();
    EXPECT_EQ(form->Palette().Banker, 0xFF00u);
    EXPECT_EQ(form->Palette().Player, RoadPalette{}.Player);
    EXPECT_EQ(Presets(Child<QComboBox>(*form, "ComboBoxBetPlayer")), (QStringList{"", "50", "60"}));
    EXPECT_EQ(Presets(Child<QComboBox>(*form, "ComboBoxBetBanker")), (QStringList{"1000", "2000", "3000"}));
}

// The coloured frames around the result buttons keep their fixed colours.
TEST_F(SettingsWindowTest, ResultButtonFramesKeepTheirColours) {
    Confirm([](TSetupDlg& dialog) {
        dialog.ColorBoxBanker->SetSelected(0x00FF00);
        dialog.ColorBoxPlayer->SetSelected(0x00FFFF);
    });
    EXPECT_EQ(Child<QWidget>(*form, "PanelColorBanker")->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(Child<QWidget>(*form, "PanelColorPlayer")->palette().color(QPalette::Window), QColor(Qt::blue));
    EXPECT_EQ(Child<QWidget>(*form, "PanelColorTie")->palette().color(QPalette::Window), QColor(Qt::black));
}

}  // namespace
}  // namespace drevanto
