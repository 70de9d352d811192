#pragma once

#include <QString>
#include <QStringList>

namespace drevanto {

// Journals whose game was decided (recovered, then saved) while their folder
// could not be written, so that they could not be removed: each is noted in
// a file of another folder, and is not offered again. Once its folder can be
// written it is removed, and so is its note. A journal is known by its path,
// its length and the time it was last written: one that changed since is
// another journal.
class SettledJournals {
public:
    // The notes in the file at the path; none are kept when it is empty.
    explicit SettledJournals(const QString& notesPath);

    // Notes the journal as settled; false when it cannot be noted.
    bool Note(const QString& journalPath);
    bool Holds(const QString& journalPath) const;
    // The journal is gone: its note goes (and notes of any others gone).
    void Forget(const QString& journalPath);

private:
    QStringList Notes() const;
    bool Write(const QStringList& notes) const;

    QString path_;
};

}  // namespace drevanto
