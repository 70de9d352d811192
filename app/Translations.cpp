#include "Translations.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace drevanto {

void InstallQtTranslations(QCoreApplication& application) {
    if (application.findChild<QTranslator*>(kQtTranslationName, Qt::FindDirectChildrenOnly)) return;
    auto* translator = new QTranslator(&application);
    translator->setObjectName(kQtTranslationName);
    // Always the Taiwanese catalogue, never the one QLocale::system() would
    // pick: the window itself is Traditional Chinese on every system.
    if (!translator->load(kQtTranslationName, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
}

}  // namespace drevanto
