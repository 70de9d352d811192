#pragma once

#include "FileDialogs.h"

namespace drevanto {

// The toolkit's file dialogs with the record files' filter and default
// extension. The save dialog starts in the working directory and asks nothing
// when the file exists; the open dialog takes names that do not exist. Each
// offers the name last chosen in it. Neither changes the working directory.
class QtFileDialogs : public FileDialogs {
public:
    std::optional<QString> SaveRecordPath(QWidget* parent) override;
    std::optional<QString> OpenRecordPath(QWidget* parent) override;
    std::optional<QString> SavePicturePath(QWidget* parent) override;
    std::optional<QString> SaveCsvPath(QWidget* parent) override;

private:
    QString lastSaved_;
    QString lastOpened_;
};

}  // namespace drevanto
