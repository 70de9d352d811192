#include "Exports.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSaveFile>
#include <functional>

#include "ErrorText.h"
#include "RoadImage.h"

namespace drevanto {

namespace {

// Writes a file through a temporary one that is renamed into place only once
// everything was written; anything short of that discards it.
void WriteWhole(const QString& path, const std::function<bool(QSaveFile&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.commit()) {
        file.cancelWriting();
        throw TextError(QStringLiteral("Unable to write to ") + path);
    }
}

}  // namespace

QImage WholePicture(const RoadImage& image) {
    return image.Render(QRect(QPoint(0, 0), image.PictureSize()));
}

void SaveImagePng(const QImage& pixels, const QString& path) {
    // A picture too large to hold as pixels renders as a null image, which
    // cannot be saved: reported like any other failure to write.
    WriteWhole(path, [&](QSaveFile& file) { return !pixels.isNull() && pixels.save(&file, "PNG"); });
}

void CopyImageToClipboard(const QImage& pixels) { QGuiApplication::clipboard()->setImage(pixels); }

void SaveLedgerCsv(const QByteArray& csv, const QString& path) {
    WriteWhole(path, [&](QSaveFile& file) { return file.write(csv) == csv.size(); });
}

}  // namespace drevanto
