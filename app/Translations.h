#pragma once

#include <QCoreApplication>

namespace drevanto {

// Makes Qt's own dialogs and buttons (message boxes, file, print and colour
// dialogs) speak Traditional Chinese, like the rest of the window, whatever
// the system's language. Where Qt's translations are not installed the
// dialogs stay in English. Calling it again changes nothing.
void InstallQtTranslations(QCoreApplication& application);

// The name of the translation catalogue, and of the translator object that
// InstallQtTranslations leaves as a child of the application.
inline const QString kQtTranslationName = QStringLiteral("qtbase_zh_TW");

}  // namespace drevanto
