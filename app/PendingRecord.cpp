#include "PendingRecord.h"

#include <QFile>

#include "FileDialogs.h"
#include "Money.h"

namespace drevanto {

PendingRecord::PendingRecord(const QString& name) : path_(WithRecordExtension(name)) {
    const QString path = path_;
    const QChar separator = SystemDecimalSeparator();  // the locale is read here, not on the thread
    reading_ =
        std::async(std::launch::async, [path, separator] { return LayOutRecordFile(path, separator); });
}

LaidOutGame PendingRecord::Take() { return reading_.get(); }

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
