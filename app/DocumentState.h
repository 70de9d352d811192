#pragma once

#include <QString>

namespace drevanto {

// Whether the game on show is a record file's, which one, and whether it
// has changed since it was saved or opened: what the window's title and its
// close say. The game starts empty and in no file, unchanged.
class DocumentState {
public:
    // Saved to, or opened from, the file: unchanged since. An empty path is
    // a record put in place as a value, in no file.
    void InFile(const QString& path) {
        path_ = path;
        changed_ = false;
    }
    // A recovered game: in no file, with what no file holds.
    void Recovered() {
        path_.clear();
        changed_ = true;
    }
    void Changed() { changed_ = true; }

    // The record's file, empty while it has none.
    const QString& Path() const { return path_; }
    // Whether the game holds anything its file (or, with none, the empty
    // start) does not.
    bool Unsaved() const { return changed_; }
    // "Drevanto" until the record has a file, then "name.BAC — Drevanto";
    // "[*]" is where the window shows the desktop's unsaved mark, there
    // whenever something is unsaved.
    QString WindowTitle() const;

private:
    QString path_;
    bool changed_ = false;
};

}  // namespace drevanto
