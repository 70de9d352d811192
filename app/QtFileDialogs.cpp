#include "QtFileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace drevanto {

namespace {

const QString kFilter = QStringLiteral("百家樂檔案 (*.BAC)");
const QString kExtension = QStringLiteral("BAC");

std::optional<QString> Run(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return WithRecordExtension(dialog.selectedFiles().constFirst());
}

}  // namespace

QString WithRecordExtension(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path + QLatin1Char('.') + kExtension;
}

std::optional<QString> QtFileDialogs::SaveRecordPath(QWidget* parent) {
    QFileDialog dialog(parent, QString(), QDir::currentPath(), kFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(kExtension);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!lastSaved_.isEmpty()) dialog.selectFile(lastSaved_);
    std::optional<QString> path = Run(dialog);
    if (path) lastSaved_ = *path;
    return path;
}

std::optional<QString> QtFileDialogs::OpenRecordPath(QWidget* parent) {
    QFileDialog dialog(parent, QString(), QString(), kFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);  // a name that does not exist opens an empty record
    dialog.setDefaultSuffix(kExtension);
    if (!lastOpened_.isEmpty()) dialog.selectFile(lastOpened_);
    std::optional<QString> path = Run(dialog);
    if (path) lastOpened_ = *path;
    return path;
}

namespace {

// A save dialog for an export: its own filter and extension, asking before
// it replaces a file (exports are no game record the program rewrites).
std::optional<QString> SaveExport(QWidget* parent, const QString& filter, const QString& extension) {
    QFileDialog dialog(parent, QString(), QDir::currentPath(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(extension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

std::optional<QString> QtFileDialogs::SavePicturePath(QWidget* parent) {
    return SaveExport(parent, QStringLiteral("PNG 圖片 (*.png)"), QStringLiteral("png"));
}

std::optional<QString> QtFileDialogs::SaveCsvPath(QWidget* parent) {
    return SaveExport(parent, QStringLiteral("CSV 檔案 (*.csv)"), QStringLiteral("csv"));
}

}  // namespace drevanto
