#include <QApplication>

#include "DrevantoMainForm.h"
#include "Fonts.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Drevanto"));
    drevanto::RegisterFontSubstitutes();
    drevanto::TMainForm mainForm;
    mainForm.show();
    return QApplication::exec();
}
