#include "PendingRecord.h"

#include "FileDialogs.h"
#include "Money.h"
#include "RecordFile.h"

namespace drevanto {

PendingRecord::PendingRecord(const QString& name) : path_(WithRecordExtension(name)) {
    const QString path = path_;
    const QChar separator = SystemDecimalSeparator();  // the locale is read here, not on the thread
    reading_ = std::async(std::launch::async, [path, separator] { return PrepareGame(LoadRecordFile(path, separator)); });
}

PreparedGame PendingRecord::Take() { return reading_.get(); }

}  // namespace drevanto
