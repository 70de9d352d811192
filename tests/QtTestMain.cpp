#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

// The window tests need a QApplication; they run on the offscreen platform
// unless the caller chose another one. Beside its one screen (800 x 800 at
// the origin, as the platform has it by default) stand two more, named for
// their sizes, for the tests of windows on narrow screens: "1024x768" and
// "1280x900".
int main(int argc, char** argv) {
    QTemporaryDir folder;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if ((platform.isEmpty() || platform == "offscreen") && folder.isValid()) {
        QFile screens(folder.filePath(QStringLiteral("screens.json")));
        if (screens.open(QIODevice::WriteOnly)) {
            screens.write(R"({"screens": [
  {"name": "", "x": 0, "y": 0, "width": 800, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
  {"name": "1024x768", "x": 800, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96,
   "dpr": 1},
  {"name": "1280x900", "x": 1824, "y": 0, "width": 1280, "height": 900, "logicalDpi": 96, "logicalBaseDpi": 96,
   "dpr": 1}]})");
            screens.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
