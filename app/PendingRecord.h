#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <future>

#include "LaidOutGame.h"

namespace drevanto {

// A record file named on the command line, read and prepared on a thread of
// its own while the toolkit starts and the window is being made, so that a
// long record costs the start little more than the longer of the two.
// Nothing else runs beside the window. The reading makes none of the
// toolkit's objects: the thread that makes the first one becomes the
// toolkit's main thread, and the toolkit must start on this one.
class PendingRecord {
public:
    // Starts reading the file the name gives (".BAC" added to a bare name);
    // a name that leads to no file cannot be read.
    explicit PendingRecord(const QString& name);
    const QString& Path() const { return path_; }
    // The record read and prepared, waiting for it if need be; throws what
    // reading threw.
    LaidOutGame Take();

private:
    QString path_;
    std::future<LaidOutGame> reading_;
};

// The record named on the command line is read from the very start: before
// the toolkit has started, the name is taken from the bytes of argv ...
std::optional<PendingRecord> StartNamedRecord(int argc, char** argv);
// ... and once it has started, its arguments (its own options taken out, in
// the system's characters) say which record is meant: the one started early
// when it is the same file, else that record read afresh.
std::optional<PendingRecord> NamedRecord(std::optional<PendingRecord> early, const QStringList& arguments);

}  // namespace drevanto
