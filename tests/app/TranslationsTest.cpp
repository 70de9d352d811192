#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <ostream>

#include "MainFormFixture.h"
#include "SetupDialog.h"
#include "ShoeWindow.h"
#include "Translations.h"

namespace drevanto {
namespace {

// A button text without its accelerator: "是(&Y)" and "&Yes" read "是" and "Yes".
QString WithoutAccelerator(QString text) {
    static const QRegularExpression bracketed(QStringLiteral("\\(&.\\)"));
    return text.remove(bracketed).remove(QLatin1Char('&')).trimmed();
}

QTranslator* Installed(const QString& name) {
    return qApp->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly);
}

int InstalledCount() {
    return int(qApp->findChildren<QTranslator*>(kProgramTranslatorName, Qt::FindDirectChildrenOnly).size() +
               qApp->findChildren<QTranslator*>(kQtTranslatorName, Qt::FindDirectChildrenOnly).size());
}

// Leaves the application as the other tests in this program found it: no
// translator, every text as written.
void RemoveTranslators() {
    delete Installed(kProgramTranslatorName);
    delete Installed(kQtTranslatorName);
}

bool QtChineseInstalled() {
    return QFileInfo::exists(
        QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(QStringLiteral("qtbase_zh_TW.qm")));
}

const QStringList kTaiwan = {QStringLiteral("zh-TW")};

class ChineseLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QtChineseInstalled())
            GTEST_SKIP() << "Qt's qtbase_zh_TW.qm is missing: install the package qt6-translations-l10n";
        InstallTranslations(*qApp, kTaiwan);
    }
    void TearDown() override { RemoveTranslators(); }
};

struct ButtonCase {
    const char* name;
    QMessageBox::StandardButton button;
    const char* text;
    friend void PrintTo(const ButtonCase& row, std::ostream* out) { *out << row.name; }
};

class MessageBoxButtonTest : public ChineseLocaleTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MessageBoxButtonTest, ShowsTheChineseText) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Drevanto"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    QAbstractButton* button = box.button(GetParam().button);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(WithoutAccelerator(button->text()), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Translations, MessageBoxButtonTest,
                         ::testing::Values(ButtonCase{"Yes", QMessageBox::Yes, "是"},
                                           ButtonCase{"No", QMessageBox::No, "否"},
                                           ButtonCase{"Ok", QMessageBox::Ok, "確定"},
                                           ButtonCase{"Cancel", QMessageBox::Cancel, "取消"}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

TEST_F(ChineseLocaleTest, InstallingTwiceKeepsOneTranslator) {
    InstallTranslations(*qApp, kTaiwan);
    EXPECT_EQ(InstalledCount(), 1);
    EXPECT_NE(Installed(kQtTranslatorName), nullptr);
}

TEST_F(ChineseLocaleTest, TheDescribedTextsStayAsWritten) {
    TSetupDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dialog"));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"))->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("CancelBtn"))->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("LabelBankerWin"))->text(),
              QStringLiteral("開莊顏色(贏)"));
    EXPECT_EQ(QCoreApplication::translate("drevanto::Files", "Unable to write to %1"),
              QStringLiteral("Unable to write to %1"));
}

TEST(TranslationsOff, WithoutTheTranslationButtonsStayEnglish) {
    // Guards the check above: the Chinese texts come from the installed
    // translation, not from the platform.
    ASSERT_EQ(InstalledCount(), 0);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Drevanto"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(WithoutAccelerator(box.button(QMessageBox::Yes)->text()), QStringLiteral("Yes"));
}

// Which texts the user's languages get: the outcome Banker as the window
// shows it, and whether Qt's own dialogs get a catalogue (where Qt's are
// installed).
struct LocaleCase {
    const char* name;
    const char* languages;  // as the locale lists them, first choice first
    const char* banker;
    bool qtCatalogue;
    friend void PrintTo(const LocaleCase& row, std::ostream* out) { *out << row.name; }
};

class LocaleChoiceTest : public ::testing::TestWithParam<LocaleCase> {
protected:
    void TearDown() override { RemoveTranslators(); }
};

TEST_P(LocaleChoiceTest, PicksTheTextsOfTheLanguage) {
    InstallTranslations(*qApp, QString::fromLatin1(GetParam().languages).split(u' ', Qt::SkipEmptyParts));
    EXPECT_EQ(OutcomeName(Outcome::Banker), QString::fromUtf8(GetParam().banker));
    EXPECT_EQ(OutcomeLabel(Outcome::Banker), QStringLiteral("莊"));  // the files' label never changes
    if (QtChineseInstalled()) {
        EXPECT_EQ(Installed(kQtTranslatorName) != nullptr, GetParam().qtCatalogue);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Translations, LocaleChoiceTest,
    ::testing::Values(LocaleCase{"TaiwanChinese", "zh-TW zh", "莊", true},
                      LocaleCase{"HongKongChinese", "zh-Hant-HK zh-HK zh", "莊", true},
                      LocaleCase{"MainlandChinese", "zh-CN zh", "莊", true},
                      LocaleCase{"AmericanEnglish", "en-US en", "Banker", false},
                      LocaleCase{"BritishEnglish", "en-GB en", "Banker", false},
                      LocaleCase{"GermanWithoutCatalogueIsEnglish", "de-DE de", "Banker", false},
                      LocaleCase{"GermanThenChineseIsChinese", "de-DE de zh-TW", "莊", true},
                      LocaleCase{"GermanThenEnglishIsEnglish", "de-DE en-US zh-TW", "Banker", false},
                      LocaleCase{"PlainCLocaleIsEnglish", "C", "Banker", false},
                      LocaleCase{"NoLanguageIsEnglish", "", "Banker", false}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) { return info.param.name; });

// The real window, made under an English locale.
class EnglishWindowTest : public MainFormTest {
protected:
    void SetUp() override {
        InstallTranslations(*qApp, QLocale(QLocale::English, QLocale::UnitedStates).uiLanguages());
        MainFormTest::SetUp();
    }
    void TearDown() override {
        form.reset();
        RemoveTranslators();
    }
    template <typename Widget>
    Widget* Find(const QObject* parent, const char* name) {
        auto* widget = parent->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

TEST_F(EnglishWindowTest, TheShoeWindowSpeaksEnglish) {
    Find<QAction>(form.get(), "ActionShoe")->trigger();
    QApplication::processEvents();
    auto* shoe = Find<ShoeWindow>(form.get(), "ShoeWindow");
    ASSERT_NE(shoe, nullptr);
    EXPECT_EQ(shoe->windowTitle(), QStringLiteral("Shoe"));
    EXPECT_EQ(Find<QPushButton>(shoe, "NewShoe")->text(), QStringLiteral("New Shoe"));
    EXPECT_EQ(Find<QPushButton>(shoe, "Burn")->text(), QStringLiteral("Burn"));
    EXPECT_EQ(Find<QLabel>(shoe, "BurnedCards")->text(), QStringLiteral("No burned cards in this shoe"));
    EXPECT_EQ(Find<QLabel>(shoe, "ShoeNumber")->text(), QStringLiteral("Shoe 1"));
}

TEST_F(EnglishWindowTest, TheSetupDialogSpeaksEnglish) {
    EXPECT_EQ(setupDialog->windowTitle(), QStringLiteral("Setup"));
    EXPECT_EQ(Find<QLabel>(setupDialog.get(), "LabelBankerWin")->text(), QStringLiteral("Banker (win)"));
    EXPECT_EQ(Find<QLabel>(setupDialog.get(), "LabelBetTie")->text(), QStringLiteral("Tie bets"));
    EXPECT_EQ(Find<QPushButton>(setupDialog.get(), "CancelBtn")->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(Find<QComboBox>(setupDialog.get(), "ColorBoxBanker")->itemText(0), QStringLiteral("Custom..."));
}

TEST_F(EnglishWindowTest, TheHandsConfirmationIsEnglish) {
    Stakes(QStringLiteral("1000"));
    Find<QPushButton>(form.get(), "ButtonBanker")->click();
    ASSERT_EQ(prompter.questions.size(), 1);
    EXPECT_EQ(prompter.questions[0], QStringLiteral("Stakes:\r\nBanker: 1000\r\nPlayer: 0\nTie: 0\r"));
}

TEST_F(EnglishWindowTest, TheMainWindowsKeysSpeakEnglish) {
    const struct {
        const char* name;
        const char* text;
    } keys[] = {{"ButtonBanker", "&Banker"},  {"ButtonPlayer", "&Player"},  {"ButtonTie", "&Tie"},
                {"ButtonBack", "Back"},       {"ButtonClear", "&Clear"},    {"ButtonSave", "Save"},
                {"ButtonLoad", "Open"},       {"ButtonPrint", "Print"},     {"ButtonSetup", "&Setup"},
                {"ButtonTryBanker", "Try B"}, {"ButtonTryPlayer", "Try P"}, {"ButtonTryFinish", "End Trial"}};
    for (const auto& key : keys) {
        const auto* button = Find<QPushButton>(form.get(), key.name);
        if (button != nullptr) {
            EXPECT_EQ(button->text(), QString::fromLatin1(key.text)) << key.name;
        }
    }
}

TEST_F(EnglishWindowTest, TheClearsQuestionIsEnglish) {
    Hand('B', QStringLiteral("1000"));
    Find<QPushButton>(form.get(), "ButtonClear")->click();
    ASSERT_FALSE(prompter.questions.isEmpty());
    EXPECT_EQ(prompter.questions.back(), QStringLiteral("Clear all data?"));
}

TEST_F(EnglishWindowTest, ANegativeStakeIsRefusedInEnglish) {
    Stakes(QStringLiteral("-5"));
    Find<QPushButton>(form.get(), "ButtonBanker")->click();
    EXPECT_EQ(prompter.messages, QStringList{QStringLiteral("The Banker bet cannot be less than zero")});
}

// Under a Chinese locale the window's described texts are as written.
class ChineseWindowTest : public MainFormTest {
protected:
    void SetUp() override {
        InstallTranslations(*qApp, kTaiwan);
        MainFormTest::SetUp();
    }
    void TearDown() override {
        form.reset();
        RemoveTranslators();
    }
};

TEST_F(ChineseWindowTest, TheDescribedCaptionsAreAsWritten) {
    const struct {
        const char* name;
        const char* text;
    } keys[] = {
        {"ButtonBanker", "莊(&B)"},  {"ButtonPlayer", "閒(&P)"},      {"ButtonTie", "和(&T)"},
        {"ButtonBack", "回一步"},    {"ButtonClear", "清除資料(&C)"}, {"ButtonSave", "存檔"},
        {"ButtonLoad", "開啟舊檔"},  {"ButtonPrint", "列印"},         {"ButtonSetup", "設定(&S)"},
        {"ButtonTryBanker", "試莊"}, {"ButtonTryPlayer", "試閒"},     {"ButtonTryFinish", "試路完畢"}};
    for (const auto& key : keys) {
        const auto* button = form->findChild<QPushButton*>(QString::fromLatin1(key.name));
        ASSERT_NE(button, nullptr) << key.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(key.text)) << key.name;
    }
    Hand('B', QStringLiteral("1000"));
    EXPECT_EQ(prompter.questions.back(), QStringLiteral("下注金額:\r\n莊:1000\r\n閒:0\n和:0\r"));
}

}  // namespace
}  // namespace drevanto
