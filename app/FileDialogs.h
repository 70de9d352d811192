#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace drevanto {

// The save and open dialogs of record files (SaveDialog1, OpenDialog1).
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    // The path chosen to save a record to, or nothing when cancelled.
    virtual std::optional<QString> SaveRecordPath(QWidget* parent) = 0;
    // The path chosen to open a record from (it need not exist), or nothing
    // when cancelled.
    virtual std::optional<QString> OpenRecordPath(QWidget* parent) = 0;
    // Where to save a road picture as PNG, or the ledger as CSV.
    virtual std::optional<QString> SavePicturePath(QWidget* parent) = 0;
    virtual std::optional<QString> SaveCsvPath(QWidget* parent) = 0;
};

// A chosen name without an extension gets the record files' ".BAC".
QString WithRecordExtension(const QString& path);

}  // namespace drevanto
