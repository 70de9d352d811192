/*
 * Joins the record's reader and writer to bytes, devices and paths. Loading reads an open file in
 * pieces; saving first takes the whole old file, sifts its foreign sections out through
 * OtherSections and hands them to WriteRecordFile, all before the device gets its first byte.
 */
#include "RecordFile.h"

#include <QCoreApplication>
#include <memory>
#include <optional>

#include "AtomicFile.h"
#include "ErrorText.h"
#include "ProfileFile.h"
#include "RecordFileAccess.h"
#include "RecordLineWalk.h"
#include "RecordReading.h"
#include "RecordWriter.h"
#include "WholeFile.h"

namespace drevanto {

using namespace record_file;

namespace {

// The lines of the file outside the record's ten sections, as the file would
// be written with those sections removed.
QByteArray OtherSections(QByteArrayView bytes) {
    // The walk begins after the byte-order mark, so the mark is copied here or it would be lost.
    QByteArray kept(bytes.sliced(0, ByteOrderMarkLength(bytes)).toByteArray());
    auto keep = [&](const Place& place, IniLineKind, QByteArrayView line) {
        // A header arrives with the section it opens, so "[General]" is dropped along with its
        // entries, while an unknown section keeps its header.
        if (place.kind == Place::Outside || place.kind == Place::Other) {
            kept += line;
            kept += "\r\n";
        }
        return true;
    };
    LineWalk<decltype(keep)>::OverBytes(bytes, keep);
    return ProfileFile::FromBytes(kept).ToBytes();
}

}  // namespace

GameRecord RecordFromBytes(const QByteArray& bytes, QChar decimalSeparator, int* setAside) {
    if (setAside != nullptr) *setAside = 0;
    std::optional<GameRecord> record = ReadRecordFromBytes(bytes, decimalSeparator, setAside);
    // Bytes without a record section give an empty record here, where LoadRecordFile throws.
    return record ? std::move(*record) : GameRecord{};
}

bool WriteRecordTo(QIODevice& device, const GameRecord& record, QChar decimalSeparator) {
    return WriteRecordFile(device, record, QByteArrayView(), decimalSeparator);
}

bool WriteRecordOver(QIODevice& device, const GameRecord& record, QByteArrayView oldFile,
                     QChar decimalSeparator) {
    return WriteRecordFile(device, record, OtherSections(oldFile), decimalSeparator);
}

void SaveRecordFile(const QString& path, const GameRecord& record, QChar decimalSeparator) {
    const auto unwritable = [&] { return UnableToWriteTo(path); };
    const WholeFile old = ReadWholeFile(path);
    // what an unreadable file holds besides the record could not be kept
    if (old.status == WholeFile::Status::Unreadable) throw unwritable();
    // A view into old.bytes: old must outlive the replacing below. With no old file the view is
    // empty and no other sections are written.
    const QByteArrayView oldFile =
        old.status == WholeFile::Status::Read ? QByteArrayView(old.bytes) : QByteArrayView();
    if (!ReplaceFileWith(path, [&](QIODevice& device) {
            return WriteRecordOver(device, record, oldFile, decimalSeparator);
        }))
        throw unwritable();
}

GameRecord LoadRecordFile(const QString& path, QChar decimalSeparator, int* setAside) {
    // The reader sets the count only once a record is complete, so a missing file or a throw
    // leaves this 0.
    if (setAside != nullptr) *setAside = 0;
    const std::unique_ptr<PlainFile> file = OpenPlainFile(path);
    if (!file) return GameRecord{};
    std::optional<GameRecord> record = ReadRecordFromFile(*file, decimalSeparator, setAside);
    if (!record)
        throw TextError(QCoreApplication::translate("drevanto::Files", "「%1」不是牌局紀錄檔。").arg(path));
    return std::move(*record);
}

}  // namespace drevanto
