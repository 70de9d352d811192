#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>

namespace drevanto {

// A file written whole in place of another: everything goes to a temporary
// file in the same folder, which Commit() takes to the disk, names as the
// file and whose naming it takes to the disk too. Every step is checked
// (each write, the sync, the close, the rename, the folder's sync), since a
// full disk may let a write seem to succeed until the last buffer goes out.
// Until the rename the old file is untouched; a file that is not committed
// is removed again. A failure of the folder's sync, after the rename, leaves
// the new file in place but not certain to outlive a power cut: Commit()
// says it failed, so that nothing that the old file stood for is let go.
class AtomicFile {
public:
    explicit AtomicFile(const QString& path);
    ~AtomicFile();  // a file not committed is removed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // False when the file may not be replaced (not a plain file, or one the
    // user may not write, or one without any write permission bit) or the
    // temporary file cannot be made.
    bool Open();
    // Where the new contents are written (in order, from the start).
    QIODevice& Device();
    // Puts bytes over some already written (a length known only at the end).
    bool WriteAt(qint64 offset, QByteArrayView bytes);
    bool Commit();

private:
    void Discard();

    QString path_;
    QString temporary_;
    std::unique_ptr<class HandleDevice> device_;
};

// Puts what write writes in place of the file at path, as AtomicFile does;
// false (and the old file as it was) when the file may not be replaced,
// cannot be written, or write returns false.
bool ReplaceFileWith(const QString& path, const std::function<bool(QIODevice&)>& write);

}  // namespace drevanto
