#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace drevanto {

// The window's texts are written in Traditional Chinese; a catalogue of the
// program's own (translations/drevanto_<language>.ts, built into the program)
// turns them into another language. InstallTranslations picks, from the
// user's languages, in the user's order (QLocale::uiLanguages(): "de-DE",
// "zh-TW"…), the first that is Chinese (the texts as written, and Qt's own
// dialogs in Traditional Chinese), English, or a language the program has a
// catalogue for (that catalogue, and Qt's own for its dialogs where
// installed); languages with none of them get English. Calling it again
// replaces what an earlier call installed.
void InstallTranslations(QCoreApplication& application, const QStringList& languages);

// The names of the translator objects InstallTranslations leaves as children
// of the application: the program's catalogue, and Qt's own.
inline const QString kProgramTranslatorName = QStringLiteral("drevanto_translation");
inline const QString kQtTranslatorName = QStringLiteral("qtbase_translation");

// Where the program's catalogues are: built into it by the build.
inline const QString kProgramCatalogueFolder = QStringLiteral(":/i18n");

}  // namespace drevanto
