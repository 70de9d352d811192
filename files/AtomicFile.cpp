#include "AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "FileSystem.h"

namespace drevanto {

// Writes through the file system's calls, a buffer at a time, and a piece
// longer than the buffer straight from where it lies, after what is
// buffered (copying megabytes into the buffer first costs more than the
// writing); the first failure stays, and every later write fails too.
class HandleDevice : public QIODevice {
public:
    explicit HandleDevice(int handle) : handle_(handle) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    ~HandleDevice() override {
        if (handle_ >= 0) FileSystem::Current().Close(handle_);
    }
    int Handle() const { return handle_; }
    bool Drain() {
        WriteAll(buffer_.constData(), buffer_.size());
        buffer_.clear();
        return !failed_;
    }
    bool CloseHandle() {
        const int handle = handle_;
        handle_ = -1;
        return FileSystem::Current().Close(handle);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        if (failed_) return -1;
        if (length >= kBuffer) {
            if (!Drain() || !WriteAll(data, length)) return -1;
            return length;
        }
        buffer_.append(data, qsizetype(length));
        if (buffer_.size() >= kBuffer && !Drain()) return -1;
        return length;
    }

private:
    bool WriteAll(const char* data, qint64 size) {
        qint64 done = 0;
        while (!failed_ && done < size) {
            const qint64 n = FileSystem::Current().Write(handle_, data + done, size - done);
            if (n <= 0) {
                failed_ = true;
                setErrorString(QStringLiteral("write failed"));
            } else {
                done += n;
            }
        }
        return !failed_;
    }

    static constexpr qsizetype kBuffer = 64 * 1024;
    int handle_;
    bool failed_ = false;
    QByteArray buffer_;
};

AtomicFile::AtomicFile(const QString& path) : path_(path) {}

AtomicFile::~AtomicFile() { Discard(); }

void AtomicFile::Discard() {
    device_.reset();
    if (!temporary_.isEmpty()) FileSystem::Current().Remove(temporary_);
    temporary_.clear();
}

// A file may be replaced when the user may write it and it has a write
// permission bit at all; the latter keeps a read-only file from being
// replaced by a user who may write anything. The new file keeps the old
// one's permissions.
bool AtomicFile::Open() {
    Discard();
    const QFileInfo info(path_);
    int permissions = 0666;
    if (info.exists()) {
        const QFileDevice::Permissions anyWrite =
            QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        if (!(info.isFile() && info.isWritable() && (info.permissions() & anyWrite))) return false;
        struct stat old {};
        if (::stat(QFile::encodeName(path_).constData(), &old) != 0) return false;
        permissions = int(old.st_mode & 07777);
    }
    // named after the file and this process, so that copies forked from one
    // another (whose random numbers repeat) never meet
    const QString stem = FolderOf(path_) + QLatin1Char('/') + info.fileName() + QLatin1Char('.') +
                         QString::number(::getpid(), 36) + QLatin1Char('-');
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = stem + QString::number(QRandomGenerator::global()->generate(), 36);
        const int handle = FileSystem::Current().CreateNew(name, permissions);
        if (handle >= 0) {
            temporary_ = name;
            device_ = std::make_unique<HandleDevice>(handle);
            if (info.exists() && ::fchmod(handle, mode_t(permissions)) != 0) {
                Discard();
                return false;
            }
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

QIODevice& AtomicFile::Device() { return *device_; }

bool AtomicFile::WriteAt(qint64 offset, QByteArrayView bytes) {
    return device_ && device_->Drain() &&
           FileSystem::Current().WriteAt(device_->Handle(), offset, bytes.data(), bytes.size());
}

bool AtomicFile::Commit() {
    if (!device_) return false;
    FileSystem& files = FileSystem::Current();
    const bool written = device_->Drain() && files.Sync(device_->Handle()) && device_->CloseHandle();
    if (!written || !files.Rename(temporary_, path_)) {
        Discard();
        return false;
    }
    temporary_.clear();
    device_.reset();
    return files.SyncFolder(FolderOf(path_));
}

bool ReplaceFileWith(const QString& path, const std::function<bool(QIODevice&)>& write) {
    AtomicFile file(path);
    return file.Open() && write(file.Device()) && file.Commit();
}

}  // namespace drevanto
