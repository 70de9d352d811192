#pragma once

#include <QString>
#include <future>

#include "PreparedGame.h"

namespace drevanto {

// A record file named on the command line, read and prepared on a thread of
// its own while the window is being made, so that a long record costs the
// start little more than the longer of the two. Nothing else runs beside
// the window.
class PendingRecord {
public:
    // Starts reading the file the name gives (".BAC" added to a bare name).
    explicit PendingRecord(const QString& name);
    const QString& Path() const { return path_; }
    // The record read and prepared, waiting for it if need be; throws what
    // reading threw.
    PreparedGame Take();

private:
    QString path_;
    std::future<PreparedGame> reading_;
};

}  // namespace drevanto
