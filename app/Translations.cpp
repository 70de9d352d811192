#include "Translations.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace drevanto {
namespace {

void RemoveTranslator(QCoreApplication& application, const QString& name) {
    delete application.findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly);
}

// Installs the catalogue file in folder as a translator named name; false,
// with nothing installed, where there is no such catalogue.
bool InstallCatalogue(QCoreApplication& application, const QString& name, const QString& file,
                      const QString& folder) {
    auto* translator = new QTranslator(&application);
    translator->setObjectName(name);
    if (!translator->load(file, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

// The program's catalogue of one language: "drevanto_pt_BR", or
// "drevanto_pt" for any Portuguese; empty where it has none.
QString ProgramCatalogue(const QLocale& language) {
    const QString name = language.name();  // "pt_BR"
    for (const QString& suffix : {name, name.section(QLatin1Char('_'), 0, 0)}) {
        const QString file = QStringLiteral("drevanto_") + suffix;
        if (QFileInfo::exists(kProgramCatalogueFolder + QLatin1Char('/') + file + QStringLiteral(".qm")))
            return file;
    }
    return {};
}

}  // namespace

void InstallTranslations(QCoreApplication& application, const QStringList& languages) {
    RemoveTranslator(application, kProgramTranslatorName);
    RemoveTranslator(application, kQtTranslatorName);
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& entry : languages) {
        const QLocale language(entry);
        if (language.language() == QLocale::Chinese) {
            // The texts as written; Qt's dialogs always in the Taiwanese
            // catalogue, whichever Chinese the locale names, to match them.
            InstallCatalogue(application, kQtTranslatorName, QStringLiteral("qtbase_zh_TW"), qtFolder);
            return;
        }
        if (language.language() == QLocale::English) break;
        const QString catalogue = ProgramCatalogue(language);
        if (catalogue.isEmpty()) continue;
        InstallCatalogue(application, kProgramTranslatorName, catalogue, kProgramCatalogueFolder);
        InstallCatalogue(application, kQtTranslatorName,
                         QStringLiteral("qtbase_") + catalogue.section(QLatin1Char('_'), 1), qtFolder);
        return;
    }
    // English: Qt's dialogs speak it as they are.
    InstallCatalogue(application, kProgramTranslatorName, QStringLiteral("drevanto_en"),
                     kProgramCatalogueFolder);
}

}  // namespace drevanto
