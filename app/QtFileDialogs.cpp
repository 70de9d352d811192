#include "QtFileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace drevanto {

namespace {

QString RecordFilter() {
    return QCoreApplication::translate("drevanto::QtFileDialogs", "百家樂檔案 (*.BAC)");
}
const QString kRecordExtension = QStringLiteral("BAC");

// Shows a file dialog with a filter and a default extension; offers the name
// given (when there is one) and gives the name chosen, or nothing.
std::optional<QString> Ask(QWidget* parent, QFileDialog::AcceptMode mode, const QString& folder,
                           const QString& filter, const QString& extension, const QString& offered,
                           QFileDialog::Options options = {}) {
    QFileDialog dialog(parent, QString(), folder, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);  // an open may name a file that does not exist
    dialog.setDefaultSuffix(extension);
    dialog.setOptions(options);
    if (!offered.isEmpty()) dialog.selectFile(offered);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString WithRecordExtension(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path + QLatin1Char('.') + kRecordExtension;
}

std::optional<QString> QtFileDialogs::SaveRecordPath(QWidget* parent) {
    std::optional<QString> path = Ask(parent, QFileDialog::AcceptSave, QDir::currentPath(), RecordFilter(),
                                      kRecordExtension, lastSaved_, QFileDialog::DontConfirmOverwrite);
    if (path) lastSaved_ = *path = WithRecordExtension(*path);
    return path;
}

std::optional<QString> QtFileDialogs::OpenRecordPath(QWidget* parent) {
    std::optional<QString> path =
        Ask(parent, QFileDialog::AcceptOpen, QString(), RecordFilter(), kRecordExtension, lastOpened_);
    if (path) lastOpened_ = *path = WithRecordExtension(*path);
    return path;
}

// Exports ask before they replace a file: they are no game record the
// program rewrites.
std::optional<QString> QtFileDialogs::SavePicturePath(QWidget* parent) {
    return Ask(parent, QFileDialog::AcceptSave, QDir::currentPath(),
               QCoreApplication::translate("drevanto::QtFileDialogs", "PNG 圖片 (*.png)"),
               QStringLiteral("png"), QString());
}

std::optional<QString> QtFileDialogs::SaveCsvPath(QWidget* parent) {
    return Ask(parent, QFileDialog::AcceptSave, QDir::currentPath(),
               QCoreApplication::translate("drevanto::QtFileDialogs", "CSV 檔案 (*.csv)"),
               QStringLiteral("csv"), QString());
}

}  // namespace drevanto
