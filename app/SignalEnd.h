#pragma once

#include <functional>

class QObject;

namespace drevanto {

// SIGTERM, SIGINT and SIGHUP end the program as the end of a desktop session
// does: `end` runs in the event loop (the handler itself only writes a byte
// to a pipe the loop watches), so that the program ends by its usual path,
// the journal whole and the lock files removed. A second signal of the same
// kind while the first is under way ends the program at once.
void EndOnSignals(QObject* owner, std::function<void()> end);

}  // namespace drevanto
