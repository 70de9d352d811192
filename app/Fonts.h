#pragma once

#include <QFont>

namespace drevanto {

// The window asks for "Arial" and "新細明體"; where those faces are not
// installed, free faces with the same metrics or the same script stand in.
void RegisterFontSubstitutes();

// A face of the window at a size in pixels.
QFont PixelFont(const QString& family, int pixelSize, bool bold = false);

inline const QString kArial = QStringLiteral("Arial");
inline const QString kMingLiU = QStringLiteral("新細明體");

}  // namespace drevanto
