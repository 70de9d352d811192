#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <thread>

#include "FileSystem.h"

namespace drevanto::testing_support {

// The system's file calls, put in place for as long as it lives, failing the
// n-th step (a write, a positioned write, a sync, a close, a rename, a
// folder's sync) that the test's own thread takes on files under a folder,
// or, for a disk that stays full, that step and every later one. Steps are
// counted either way, so that a run that fails nothing says how many a task
// takes.
class FailingFileSystem : public FileSystem {
public:
    explicit FailingFileSystem(const QString& under, int failAt = 0, bool stayFull = false)
        : under_(QDir(under).absolutePath() + QLatin1Char('/')), failAt_(failAt), stayFull_(stayFull) {
        before_ = FileSystem::Use(this);
    }
    ~FailingFileSystem() override { FileSystem::Use(before_); }

    int steps = 0;
    int failures = 0;

    qint64 Write(int handle, const char* data, qint64 size) override {
        return Fails(Watched(handle)) ? -1 : FileSystem::Write(handle, data, size);
    }
    bool WriteAt(int handle, qint64 offset, const char* data, qint64 size) override {
        return !Fails(Watched(handle)) && FileSystem::WriteAt(handle, offset, data, size);
    }
    bool Sync(int handle) override { return !Fails(Watched(handle)) && FileSystem::Sync(handle); }
    bool Close(int handle) override {
        const bool fails = Fails(Watched(handle));
        return FileSystem::Close(handle) && !fails;  // the handle goes either way
    }
    bool Rename(const QString& from, const QString& to) override {
        return !Fails(Under(from) || Under(to)) && FileSystem::Rename(from, to);
    }
    bool SyncFolder(const QString& folder) override {
        return !Fails(Under(folder + QLatin1Char('/'))) && FileSystem::SyncFolder(folder);
    }

private:
    bool Under(const QString& path) const {
        return std::this_thread::get_id() == thread_ &&
               QDir(path).absolutePath().append(u'/').startsWith(under_);
    }
    // A handle is watched when the file it is open on lies under the folder.
    bool Watched(int handle) const {
        return Under(QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(handle)));
    }
    bool Fails(bool watched) {
        if (!watched) return false;
        ++steps;
        if (failAt_ <= 0 || steps < failAt_ || (steps > failAt_ && !stayFull_)) return false;
        ++failures;
        errno = ENOSPC;
        return true;
    }

    QString under_;
    int failAt_;
    bool stayFull_;
    std::thread::id thread_ = std::this_thread::get_id();
    FileSystem* before_ = nullptr;
};

}  // namespace drevanto::testing_support
