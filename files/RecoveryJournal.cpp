#include "RecoveryJournal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "RecordFile.h"

namespace drevanto {

namespace {

constexpr char kMagic[] = "DRJ1";
constexpr qsizetype kMagicLength = 4;
constexpr qsizetype kEntryHead = 9;  // length, checksum, kind
const QString kJournalSuffix = QStringLiteral(".journal");
const QString kLockSuffix = QStringLiteral(".lock");

// CRC-32 (the polynomial of zip and PNG), table made once; Crc32Add goes on
// from the CRC of the bytes before.
std::uint32_t Crc32Add(std::uint32_t before, QByteArrayView bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = before ^ 0xFFFFFFFFu;
    for (const char b : bytes) crc = table[(crc ^ std::uint8_t(b)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Crc32(QByteArrayView bytes) { return Crc32Add(0, bytes); }

void PutU32(QByteArray& out, std::uint32_t v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}
void PutU16(QByteArray& out, std::uint16_t v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}
void PutI64(QByteArray& out, std::int64_t v) {
    char b[8];
    qToLittleEndian(v, b);
    out.append(b, 8);
}

QByteArray Entry(char kind, QByteArrayView payload) {
    QByteArray body;
    body.reserve(1 + payload.size());
    body.append(kind);
    body.append(payload);
    QByteArray entry;
    entry.reserve(8 + body.size());
    PutU32(entry, std::uint32_t(body.size()));
    PutU32(entry, Crc32(body));
    entry.append(body);
    return entry;
}

// Reads what the payload of each kind of entry holds, in order; false when
// the payload is not of that form.
class Payload {
public:
    explicit Payload(QByteArrayView bytes) : bytes_(bytes) {}
    bool Take(qsizetype n, const char*& at) {
        if (bytes_.size() - pos_ < n) return false;
        at = bytes_.data() + pos_;
        pos_ += n;
        return true;
    }
    template <typename T>
    bool Read(T& value) {
        const char* at = nullptr;
        if (!Take(sizeof(T), at)) return false;
        value = qFromLittleEndian<T>(at);
        return true;
    }
    QByteArrayView Rest() const { return bytes_.sliced(pos_); }
    bool AtEnd() const { return pos_ == bytes_.size(); }

private:
    QByteArrayView bytes_;
    qsizetype pos_ = 0;
};

// Applies one entry to the game; false when it is not a well-formed entry.
bool Apply(char kind, QByteArrayView payload, GameSession& game, bool first) {
    Payload in(payload);
    if (first != (kind == 'S')) return false;  // a journal begins with a snapshot, and only there
    switch (kind) {
        case 'S': {
            std::uint32_t backCount = 0;
            std::uint16_t separator = 0;
            if (!in.Read(backCount) || !in.Read(separator) || backCount > 0x7FFFFFFF ||
                !UsableDecimalSeparator(QChar(separator)))
                return false;
            const QByteArrayView rest = in.Rest();
            GameSession::Prepared prepared = GameSession::Prepare(
                RecordFromBytes(QByteArray::fromRawData(rest.data(), rest.size()), QChar(separator)));
            prepared.backCount = int(backCount);
            game.Adopt(std::move(prepared));
            return true;
        }
        case 'H': {
            std::uint8_t result = 0;
            Stakes stakes;
            std::uint16_t separator = 0;
            if (!in.Read(result) || !in.Read(stakes.banker) || !in.Read(stakes.player) || !in.Read(stakes.tie) ||
                !in.Read(separator) || !in.AtEnd() || !UsableDecimalSeparator(QChar(separator)))
                return false;
            game.RecordHand(char(result), stakes, QChar(separator));
            return true;
        }
        case 'B':
            if (!in.AtEnd() || !game.CanStepBack()) return false;
            game.StepBack();
            return true;
        default:
            return false;
    }
}


// Hashes what is written to it, and passes it on to a device when given
// one, counting the bytes and their CRC-32 on the way: a long record goes to
// the journal and to its fingerprint without ever lying in memory whole.
class HashDevice : public QIODevice {
public:
    // crcBefore: the CRC-32 of what went to the device before.
    explicit HashDevice(QIODevice* onTo = nullptr, std::uint32_t crcBefore = 0)
        : onTo_(onTo), hash_(QCryptographicHash::Sha256), crc_(crcBefore) {
        open(QIODevice::WriteOnly);
    }
    QByteArray Result() const { return hash_.result(); }
    qint64 Count() const { return count_; }
    std::uint32_t Crc() const { return crc_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        const QByteArrayView bytes(data, length);
        if (onTo_ && onTo_->write(data, length) != length) return -1;
        hash_.addData(bytes);
        crc_ = Crc32Add(crc_, bytes);
        count_ += length;
        return length;
    }

private:
    QIODevice* onTo_;
    QCryptographicHash hash_;
    std::uint32_t crc_;
    qint64 count_ = 0;
};

}  // namespace

// Takes a file's written bytes to the disk on a thread of its own: asked
// after each entry, it syncs once for however many entries came meanwhile.
class DiskSync {
public:
    DiskSync() : thread_([this] { Run(); }) {}
    ~DiskSync() {
        {
            std::lock_guard<std::mutex> hold(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    void Request(int handle) {
        {
            std::lock_guard<std::mutex> hold(mutex_);
            handle_ = handle;
            pending_ = true;
        }
        changed_.notify_all();
    }

    // Waits until what was asked is on the disk (before the file is closed).
    void Wait() {
        std::unique_lock<std::mutex> hold(mutex_);
        changed_.wait(hold, [this] { return !pending_ && !busy_; });
    }

private:
    void Run() {
        std::unique_lock<std::mutex> hold(mutex_);
        for (;;) {
            changed_.wait(hold, [this] { return pending_ || stop_; });
            if (pending_) {
                const int handle = handle_;
                pending_ = false;
                busy_ = true;
                hold.unlock();
#ifdef Q_OS_UNIX
                ::fdatasync(handle);
#endif
                hold.lock();
                busy_ = false;
                changed_.notify_all();
            } else if (stop_) {
                return;
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    int handle_ = -1;
    bool pending_ = false;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

QByteArray RecordFingerprint(const GameRecord& record) {
    HashDevice hash;
    WriteRecordTo(hash, record, QChar(u'.'));
    return hash.Result();
}

std::optional<RecoveredGame> ReadJournal(const QByteArray& bytes) {
    if (bytes.size() < kMagicLength || !bytes.startsWith(QByteArrayView(kMagic, kMagicLength))) return std::nullopt;
    GameSession game;
    qsizetype pos = kMagicLength;
    bool any = false;
    bool damaged = false;
    while (pos < bytes.size()) {
        if (bytes.size() - pos < kEntryHead) {
            damaged = true;
            break;
        }
        const std::uint32_t length = qFromLittleEndian<std::uint32_t>(bytes.constData() + pos);
        const std::uint32_t checksum = qFromLittleEndian<std::uint32_t>(bytes.constData() + pos + 4);
        if (length == 0 || length > std::uint32_t(bytes.size() - pos - 8)) {
            damaged = true;
            break;
        }
        const QByteArrayView body(bytes.constData() + pos + 8, qsizetype(length));
        if (Crc32(body) != checksum) {
            damaged = true;
            break;
        }
        bool applied = false;
        try {
            applied = Apply(body[0], body.sliced(1), game, !any);
        } catch (const std::exception&) {
            applied = false;  // an entry that cannot be replayed is damage too
        }
        if (!applied) {
            damaged = true;
            break;
        }
        any = true;
        pos += 8 + qsizetype(length);
    }
    if (!any) return std::nullopt;
    return RecoveredGame{game.Snapshot(), game.BackCount(), damaged};
}

RecoveryJournal::RecoveryJournal(const QString& folder)
    : folder_(folder), id_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    if (folder.isEmpty()) {
        Fail(QStringLiteral("no folder for journals"));
        return;
    }
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir()) {
        Fail(QStringLiteral("%1 is not a folder").arg(folder));
        return;
    }
    if (!QDir().mkpath(folder)) {
        Fail(QStringLiteral("%1 cannot be made").arg(folder));
        return;
    }
    lock_ = std::make_unique<QLockFile>(QDir(folder).filePath(id_ + kLockSuffix));
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        lock_.reset();
        Fail(QStringLiteral("%1 cannot be written").arg(folder));
    }
}

RecoveryJournal::~RecoveryJournal() {
    if (sync_) sync_->Wait();
}

QString RecoveryJournal::Path() const { return QDir(folder_).filePath(id_ + kJournalSuffix); }

void RecoveryJournal::Fail(const QString& why) {
    if (problem_.isEmpty()) problem_ = why;
    CloseFile();
}

void RecoveryJournal::CloseFile() {
    if (sync_) sync_->Wait();
    file_.reset();
}

void RecoveryJournal::BeforeChange(const GameSession& game) {
    if (!problem_.isEmpty() || file_) return;
    // the first change since the game was saved, opened or started: the game
    // as it was goes into the journal, and what it was is remembered
    QByteArray fingerprint;
    WriteSnapshot(game, &fingerprint);
    cleanFingerprint_ = fingerprint;
}

void RecoveryJournal::HandRecorded(const GameSession& game, char result, const Stakes& stakes,
                                   QChar decimalSeparator) {
    QByteArray payload;
    payload.append(result);
    PutI64(payload, stakes.banker);
    PutI64(payload, stakes.player);
    PutI64(payload, stakes.tie);
    PutU16(payload, decimalSeparator.unicode());
    Append('H', payload, game);
}

void RecoveryJournal::SteppedBack(const GameSession& game) { Append('B', QByteArray(), game); }

void RecoveryJournal::Replaced(const GameSession& game) {
    if (problem_.isEmpty()) WriteSnapshot(game);
}

void RecoveryJournal::Append(char kind, const QByteArray& payload, const GameSession& game) {
    if (!problem_.isEmpty() || !file_) return;
    // the entries since the last snapshot never outgrow the record by much:
    // then the journal is written anew, as one snapshot
    if (++entriesSinceSnapshot_ > std::max<qint64>(4096, game.HandCount())) {
        WriteSnapshot(game);
        return;
    }
    const QByteArray entry = Entry(kind, payload);
    if (file_->write(entry) != entry.size() || !file_->flush()) {
        Fail(file_->errorString());
        return;
    }
    if (!sync_) sync_ = std::make_unique<DiskSync>();
    sync_->Request(file_->handle());
}

void RecoveryJournal::WriteSnapshot(const GameSession& game, QByteArray* fingerprint) {
    // the record's bytes go straight to the file (and to its fingerprint);
    // the entry's length and checksum are put in front of them afterwards
    QByteArray body("S");
    PutU32(body, std::uint32_t(game.BackCount()));
    PutU16(body, u'.');
    CloseFile();
    QSaveFile save(Path());
    const qint64 headAt = kMagicLength;
    bool written = save.open(QIODevice::WriteOnly) && save.write(kMagic, kMagicLength) == kMagicLength &&
                   save.write(QByteArray(8, '\0')) == 8 && save.write(body) == body.size();
    HashDevice record(&save, Crc32(body));
    written = written && WriteRecordTo(record, game.Record(), QChar(u'.'));
    if (written) {
        QByteArray head;
        PutU32(head, std::uint32_t(body.size() + record.Count()));
        PutU32(head, record.Crc());
        written = save.seek(headAt) && save.write(head) == 8 && save.commit();
    }
    if (!written) {
        save.cancelWriting();
        Fail(save.errorString());
        return;
    }
    if (fingerprint) *fingerprint = record.Result();
    file_ = std::make_unique<QFile>(Path());
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Append)) {
        Fail(file_->errorString());
        return;
    }
    entriesSinceSnapshot_ = 0;
}

void RecoveryJournal::Clean() {
    CloseFile();
    cleanFingerprint_.reset();
    QFile::remove(Path());
}

void RecoveryJournal::Close(const GameSession& game) {
    if (!file_) return;  // no change since the game was saved, opened or started
    if (cleanFingerprint_ && RecordFingerprint(game.Record()) == *cleanFingerprint_) Clean();
    CloseFile();
}

std::optional<RecoveryJournal::Orphan> RecoveryJournal::TakeOrphan() {
    if (!problem_.isEmpty()) return std::nullopt;
    QDir folder(folder_);
    const QFileInfoList journals =
        folder.entryInfoList({QStringLiteral("*") + kJournalSuffix}, QDir::Files, QDir::Time);
    for (const QFileInfo& journal : journals) {
        const QString id = journal.completeBaseName();
        if (id == id_) continue;
        auto lock = std::make_unique<QLockFile>(folder.filePath(id + kLockSuffix));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) continue;  // its copy is still running, or another copy offers it
        QFile file(journal.filePath());
        Orphan orphan{journal.filePath(), std::move(lock), std::nullopt};
        if (file.open(QIODevice::ReadOnly)) orphan.game = ReadJournal(file.readAll());
        return orphan;
    }
    return std::nullopt;
}

void RecoveryJournal::Discard(Orphan& orphan) {
    QFile::remove(orphan.path);
    orphan.lock.reset();  // unlocking removes the lock file
}

}  // namespace drevanto
