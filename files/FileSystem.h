#pragma once

#include <QString>
#include <QtGlobal>

namespace drevanto {

// The calls through which the program changes files on disk: every record,
// settings file, export and journal is written, synced, named and removed
// through them, and each says whether it worked. The program uses the
// system's own calls; a test puts one in place that fails a chosen call, to
// show that no failure along a save loses what the disk held before.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // A new file, made only when no file of that name is there, open for
    // writing; -1 when it cannot be made.
    virtual int CreateNew(const QString& path, int permissions);
    // An existing file, open for appending; -1 when it cannot be opened.
    virtual int OpenToAppend(const QString& path);
    // Writes the bytes (part of them, as the system may); -1 on failure.
    virtual qint64 Write(int handle, const char* data, qint64 size);
    // Writes all the bytes at the offset, leaving the position alone.
    virtual bool WriteAt(int handle, qint64 offset, const char* data, qint64 size);
    // What was written to the file is on the disk.
    virtual bool Sync(int handle);
    virtual bool Close(int handle);
    // Puts a file in the place of another, in one step.
    virtual bool Rename(const QString& from, const QString& to);
    virtual bool Remove(const QString& path);
    // The folder's names (a rename, a removal) are on the disk.
    virtual bool SyncFolder(const QString& folder);

    // The calls in use; the system's unless a test put others in place.
    static FileSystem& Current();
    // The seam for tests, and only for them: the program never calls it, and
    // so always runs on the system's calls. Puts calls in place (nullptr: the
    // system's again); returns those before.
    static FileSystem* Use(FileSystem* calls);
};

// The folder a file's name lies in.
QString FolderOf(const QString& path);

}  // namespace drevanto
