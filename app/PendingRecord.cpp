#include "PendingRecord.h"

#include <QFile>

#include "ErrorText.h"
#include "FileDialogs.h"
#include "Money.h"
#include "WholeFile.h"

namespace drevanto {

namespace {

// A record named on the command line is one the player means to open: a name
// that leads to no file is reported as a file that cannot be read is, rather
// than opened as an empty record without a word.
LaidOutGame LayOutNamedRecordFile(const QString& path, QChar separator) {
    if (IsMissingFile(path)) throw UnableToRead(path);
    return LayOutRecordFile(path, separator);
}

}  // namespace

PendingRecord::PendingRecord(const QString& name) : path_(WithRecordExtension(name)) {
    const QString path = path_;
    const QChar separator = SystemDecimalSeparator();  // the locale is read here, not on the thread
    reading_ =
        std::async(std::launch::async, [path, separator] { return LayOutNamedRecordFile(path, separator); });
}

LaidOutGame PendingRecord::Take() {
    try {
        return reading_.get();
    } catch (const TextError&) {
        // The reading may have failed before the window's language was
        // installed; read once more here, where the message speaks it.
        return LayOutNamedRecordFile(path_, SystemDecimalSeparator());
    }
}

std::optional<PendingRecord> StartNamedRecord(int argc, char** argv) {
    if (argc < 2 || argv[1] == nullptr) return std::nullopt;
    return std::optional<PendingRecord>(std::in_place, QFile::decodeName(argv[1]));
}

std::optional<PendingRecord> NamedRecord(std::optional<PendingRecord> early, const QStringList& arguments) {
    if (arguments.size() < 2) return std::nullopt;
    if (early && early->Path() == WithRecordExtension(arguments.at(1))) return early;
    return std::optional<PendingRecord>(std::in_place, arguments.at(1));
}

}  // namespace drevanto
