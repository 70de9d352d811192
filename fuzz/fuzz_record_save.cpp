// Arbitrary bytes as a record file on disk: loading it gives the record that
// reading the same bytes in memory gives (or the same refusal), saving over
// it writes the bytes that WriteRecordOver writes, saving into a new file too,
// and what was saved loads as the same record.
//
// The first byte picks the decimal separator as in fuzz_record_file (whose
// corpus serves here too; bit 0 and 0xFF), and whether the file starts with filler lines
// (one long line, or many short ones) that put the end of LoadRecordFile's
// first piece of 1 MiB inside the rest of the bytes, at one of 32 places.
// Slow by nature (every run writes and reads real files, some over a MiB):
// run it with TMPDIR=/dev/shm.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "../tests/files/RecordBytes.h"
#include "ErrorText.h"
#include "FuzzCheck.h"
#include "RecordFile.h"

using namespace drevanto;

namespace {

// The decimal separator the first byte picks: "," when odd, "." when even,
// the only two the program writes amounts with.
QChar SeparatorOf(std::uint8_t first) { return first % 2 ? QChar(u',') : QChar(u'.'); }

constexpr qsizetype kPiece = qsizetype(1) << 20;  // LoadRecordFile reads the file in pieces this size

const QTemporaryDir& Folder() {
    static const QTemporaryDir folder;
    return folder;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Lines of ";" that take up the first piece but for `offset` bytes.
QByteArray Filler(qsizetype offset, bool oneLine) {
    QByteArray filler(kPiece - offset, ';');
    if (!oneLine) {
        for (qsizetype i = 63; i < filler.size(); i += 64) filler[i] = i % 128 == 63 ? '\n' : '\r';
    }
    filler.back() = '\n';
    return filler;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const QChar separator = SeparatorOf(data[0]);
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (data[0] & 4) bytes.prepend(Filler((data[0] >> 3) * bytes.size() / 32, data[0] & 2));

    const QString input = Folder().filePath(QStringLiteral("input.BAC"));
    const QString output = Folder().filePath(QStringLiteral("output.BAC"));
    WriteFile(input, bytes);
    QFile::remove(output);

    // loaded from disk as read from memory
    GameRecord expected;
    QString refusal;
    try {
        expected = RecordFromBytes(bytes, separator);
    } catch (const TextError& error) {
        refusal = error.Text();
    }
    GameRecord loaded;
    try {
        loaded = LoadRecordFile(input, separator);
    } catch (const TextError& error) {
        // a file with no section of a record is refused, where its bytes
        // read as the empty record
        const bool noRecord = refusal.isEmpty() && expected == GameRecord{} &&
                              error.Text() == QStringLiteral("「%1」不是牌局紀錄檔。").arg(input);
        FUZZ_CHECK(error.Text() == refusal || noRecord);
        return 0;
    }
    FUZZ_CHECK(refusal.isEmpty());
    FUZZ_CHECK(loaded == expected);

    // saved over the file it came from, and into a new one
    SaveRecordFile(input, loaded, separator);
    FUZZ_CHECK(FileBytes(input) == RecordFileBytes(loaded, bytes, separator));
    FUZZ_CHECK(LoadRecordFile(input, separator) == loaded);
    SaveRecordFile(output, loaded, separator);
    FUZZ_CHECK(FileBytes(output) == RecordFileBytes(loaded, QByteArray(), separator));
    FUZZ_CHECK(LoadRecordFile(output, separator) == loaded);
    return 0;
}
