#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace drevanto {

class RoadImage;
class TextError;

// The whole of a road picture as pixels: every part of its retained surface,
// not only what its scroll area shows.
QImage WholePicture(const RoadImage& image);

// Saves a picture as a PNG file. The file is written aside and put in place
// only when complete, so a failure leaves no file, nor a torn one, and
// throws TextError "Unable to write to <path>".
void SaveImagePng(const QImage& pixels, const QString& path);

// Puts a picture on the clipboard as an image.
void CopyImageToClipboard(const QImage& pixels);

// Saves CSV text (see LedgerCsv) as a file, with the same failure rule as
// SaveImagePng.
void SaveLedgerCsv(const QByteArray& csv, const QString& path);

}  // namespace drevanto
