#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <ostream>

#include "Translations.h"

namespace drevanto {
namespace {

// A button text without its accelerator: "是(&Y)" and "&Yes" read "是" and "Yes".
QString WithoutAccelerator(QString text) {
    static const QRegularExpression bracketed(QStringLiteral("\\(&.\\)"));
    return text.remove(bracketed).remove(QLatin1Char('&')).trimmed();
}

QList<QTranslator*> InstalledTranslators() {
    return qApp->findChildren<QTranslator*>(kQtTranslationName, Qt::FindDirectChildrenOnly);
}

class TranslationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString file = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                 .filePath(kQtTranslationName + QStringLiteral(".qm"));
        if (!QFileInfo::exists(file))
            GTEST_SKIP() << qPrintable(file) << " is missing: install the package qt6-translations-l10n";
        InstallQtTranslations(*qApp);
    }
    // Leaves the application as the other tests in this program found it.
    void TearDown() override { qDeleteAll(InstalledTranslators()); }
};

struct ButtonCase {
    const char* name;
    QMessageBox::StandardButton button;
    const char* text;
    friend void PrintTo(const ButtonCase& row, std::ostream* out) { *out << row.name; }
};

class MessageBoxButtonTest : public TranslationsTest, public ::testing::WithParamInterface<ButtonCase> {};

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

TEST_F(TranslationsTest, InstallingTwiceKeepsOneTranslator) {
    InstallQtTranslations(*qApp);
    EXPECT_EQ(InstalledTranslators().size(), 1);
}

TEST(TranslationsOff, WithoutTheTranslationButtonsStayEnglish) {
    // Guards the check above: the Chinese texts come from the installed
    // translation, not from the platform.
    ASSERT_TRUE(InstalledTranslators().isEmpty());
    QMessageBox box(QMessageBox::Question, QStringLiteral("Drevanto"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(WithoutAccelerator(box.button(QMessageBox::Yes)->text()), QStringLiteral("Yes"));
}

}  // namespace
}  // namespace drevanto
