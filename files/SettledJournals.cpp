#include "SettledJournals.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "AtomicFile.h"

namespace drevanto {

namespace {

// "<length> <milliseconds since the epoch> <path>", or nothing when the
// journal is not there.
QString NoteOf(const QString& journalPath) {
    const QFileInfo info(journalPath);
    if (!info.exists()) return QString();
    return QStringLiteral("%1 %2 %3")
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.absoluteFilePath());
}

QString PathOfNote(const QString& note) { return note.section(u' ', 2); }

}  // namespace

SettledJournals::SettledJournals(const QString& notesPath) : path_(notesPath) {}

QStringList SettledJournals::Notes() const {
    QFile file(path_);
    if (path_.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

bool SettledJournals::Write(const QStringList& notes) const {
    if (notes.isEmpty()) return !QFile::exists(path_) || QFile::remove(path_);
    return ReplaceFileWith(path_, [&](QIODevice& device) {
        const QByteArray bytes = (notes.join(u'\n') + u'\n').toUtf8();
        return device.write(bytes) == bytes.size();
    });
}

bool SettledJournals::Note(const QString& journalPath) {
    const QString note = NoteOf(journalPath);
    if (path_.isEmpty() || note.isEmpty() || !QDir().mkpath(QFileInfo(path_).path())) return false;
    QStringList notes = Notes();
    if (!notes.contains(note)) notes << note;
    return Write(notes);
}

bool SettledJournals::Holds(const QString& journalPath) const {
    const QString note = NoteOf(journalPath);
    return !note.isEmpty() && Notes().contains(note);
}

void SettledJournals::Forget(const QString& journalPath) {
    const QString gone = QFileInfo(journalPath).absoluteFilePath();
    const QStringList notes = Notes();
    QStringList kept;
    for (const QString& note : notes)
        if (PathOfNote(note) != gone && QFileInfo::exists(PathOfNote(note))) kept << note;
    if (kept != notes) Write(kept);
}

}  // namespace drevanto
