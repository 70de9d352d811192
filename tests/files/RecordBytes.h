#pragma once

#include <QBuffer>
#include <QByteArray>

#include "RecordFile.h"

namespace drevanto {

// The bytes of the record file that saving the record over a file of the
// old bytes writes, as WriteRecordOver writes them.
inline QByteArray RecordFileBytes(const GameRecord& record, const QByteArray& oldFile, QChar decimalSeparator) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WriteRecordOver(buffer, record, oldFile, decimalSeparator);
    return bytes;
}

}  // namespace drevanto
