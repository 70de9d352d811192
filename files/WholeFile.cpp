#include "WholeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace drevanto {

namespace {

WholeFile Unreadable(const QString& why) {
    WholeFile file;
    file.status = WholeFile::Status::Unreadable;
    file.errorText = why;
    return file;
}

}  // namespace

bool IsMissingFile(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) != 0 && errno != ELOOP;
#else
    return !QFileInfo::exists(path);
#endif
}

WholeFile ReadWholeFile(const QString& path) {
    if (IsMissingFile(path)) return WholeFile{};
    const QFileInfo info(path);
    // there, yet not to be found: a link that leads round in a circle
    if (!info.exists())
        return Unreadable(
            QCoreApplication::translate("drevanto::Files", "Too many levels of symbolic links"));
    if (!info.isFile()) return Unreadable(QCoreApplication::translate("drevanto::Files", "Not a file"));
    if (info.size() > kMostFileBytes)
        return Unreadable(QCoreApplication::translate("drevanto::Files", "File too large"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // gone since it was looked at: missing after all
        if (IsMissingFile(path)) return WholeFile{};
        return Unreadable(file.errorString());
    }
    WholeFile read;
    read.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || read.bytes.size() > kMostFileBytes)
        return Unreadable(file.errorString());
    read.status = WholeFile::Status::Read;
    return read;
}

}  // namespace drevanto
