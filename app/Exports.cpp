#include "Exports.h"

#include <QClipboard>
#include <QGuiApplication>
#include <functional>

#include "AtomicFile.h"
#include "ErrorText.h"
#include "RoadImage.h"

namespace drevanto {

namespace {

// Writes a file whole in place of any old one; anything short of a file
// on the disk under its name is reported, and the old file stays.
void WriteWhole(const QString& path, const std::function<bool(QIODevice&)>& write) {
    if (!ReplaceFileWith(path, write)) throw UnableToWrite(path);
}

}  // namespace

TextError UnableToWrite(const QString& name) {
    return TextError(QStringLiteral("Unable to write to ") + name);
}

QImage WholePicture(const RoadImage& image) { return image.Render(QRect(QPoint(0, 0), image.PictureSize())); }

void SaveImagePng(const QImage& pixels, const QString& path) {
    // A picture too large to hold as pixels renders as a null image, which
    // cannot be saved: reported like any other failure to write.
    WriteWhole(path, [&](QIODevice& file) { return !pixels.isNull() && pixels.save(&file, "PNG"); });
}

void CopyImageToClipboard(const QImage& pixels) { QGuiApplication::clipboard()->setImage(pixels); }

void SaveLedgerCsv(const QByteArray& csv, const QString& path) {
    WriteWhole(path, [&](QIODevice& file) { return file.write(csv) == csv.size(); });
}

}  // namespace drevanto
