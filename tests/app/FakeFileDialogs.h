#pragma once

#include <QString>
#include <optional>

#include "FileDialogs.h"

namespace drevanto {

// Answers the window's file dialogs with the path a test set, or as cancelled.
class FakeFileDialogs : public FileDialogs {
public:
    std::optional<QString> SaveRecordPath(QWidget*) override {
        ++saves;
        return savePath;
    }
    std::optional<QString> OpenRecordPath(QWidget*) override {
        ++opens;
        return openPath;
    }

    std::optional<QString> SavePicturePath(QWidget*) override { return picturePath; }
    std::optional<QString> SaveCsvPath(QWidget*) override { return csvPath; }

    std::optional<QString> savePath;  // nothing: the dialog is cancelled
    std::optional<QString> openPath;
    std::optional<QString> picturePath;
    std::optional<QString> csvPath;
    int saves = 0;
    int opens = 0;
};

}  // namespace drevanto
