#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "FileTestSupport.h"
#include "WholeFile.h"

namespace drevanto {
namespace {

using testing_support::RunningAsRoot;
using testing_support::WriteBytes;

struct WholeFileCase {
    const char* name;
    std::function<QString(const QDir&)> make;  // makes what is there; the path to read
    WholeFile::Status status;
    QByteArray bytes;
};

void PrintTo(const WholeFileCase& c, std::ostream* os) { *os << c.name; }

class WholeFileTest : public testing::TestWithParam<WholeFileCase> {};

TEST_P(WholeFileTest, ReadsWhatIsThere) {
    const WholeFileCase& c = GetParam();
    const QTemporaryDir dir;
    const WholeFile file = ReadWholeFile(c.make(QDir(dir.path())));
    EXPECT_EQ(file.status, c.status);
    EXPECT_EQ(file.bytes, c.bytes);
    EXPECT_EQ(file.errorText.isEmpty(), c.status != WholeFile::Status::Unreadable);
}

// The record files' reading asks the same rule of what is missing.
TEST_P(WholeFileTest, IsMissingExactlyWhenReadAsMissing) {
    const WholeFileCase& c = GetParam();
    const QTemporaryDir dir;
    EXPECT_EQ(IsMissingFile(c.make(QDir(dir.path()))), c.status == WholeFile::Status::Missing);
}

const WholeFileCase kCases[] = {
    {"PlainFileIsReadWhole",
     [](const QDir& dir) {
         WriteBytes(dir.filePath("f"), "[A]\r\nk=v\r\n");
         return dir.filePath("f");
     },
     WholeFile::Status::Read, "[A]\r\nk=v\r\n"},
    {"EmptyFileIsRead",
     [](const QDir& dir) {
         WriteBytes(dir.filePath("f"), QByteArray());
         return dir.filePath("f");
     },
     WholeFile::Status::Read, QByteArray()},
    {"NothingThereIsMissing", [](const QDir& dir) { return dir.filePath("none"); },
     WholeFile::Status::Missing, QByteArray()},
    {"LinkToNothingIsMissing",
     [](const QDir& dir) {
         QFile::link(dir.filePath("nowhere"), dir.filePath("link"));
         return dir.filePath("link");
     },
     WholeFile::Status::Missing, QByteArray()},
    {"LinkRoundInACircleIsThereButUnreadable",
     [](const QDir& dir) {
         QFile::link(dir.filePath("b"), dir.filePath("a"));
         QFile::link(dir.filePath("a"), dir.filePath("b"));
         return dir.filePath("a");
     },
     WholeFile::Status::Unreadable, QByteArray()},
    {"FolderIsUnreadable",
     [](const QDir& dir) {
         dir.mkdir("folder");
         return dir.filePath("folder");
     },
     WholeFile::Status::Unreadable, QByteArray()},
};

INSTANTIATE_TEST_SUITE_P(WholeFile, WholeFileTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<WholeFileCase>& info) { return info.param.name; });

TEST(WholeFile, FileWithoutReadPermissionIsUnreadable) {
    if (RunningAsRoot()) GTEST_SKIP() << "root reads every file";
    const QTemporaryDir dir;
    const QString path = dir.filePath("f");
    WriteBytes(path, "k=v");
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    EXPECT_EQ(ReadWholeFile(path).status, WholeFile::Status::Unreadable);
}

}  // namespace
}  // namespace drevanto
