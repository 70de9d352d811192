/*
 * Builds the window title from the path and changed flag; a file's title carries "[*]" even when
 * unchanged.
 */
#include "DocumentState.h"

#include <QFileInfo>

namespace drevanto {

QString DocumentState::WindowTitle() const {
    const QString program = QStringLiteral("Drevanto");
    if (path_.isEmpty()) return changed_ ? program + QStringLiteral("[*]") : program;
    return QFileInfo(path_).fileName() + QStringLiteral("[*] \u2014 ") + program;
}

}  // namespace drevanto
